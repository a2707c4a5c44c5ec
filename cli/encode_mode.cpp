#include "decoded_lines.h"
#include "encode_request.h"
#include "line_reader.h"
#include "marking_encoder.h"
#include "marking_tables.h"
#include "modes.h"
#include "output.h"
#include "text_safety.h"

namespace {

std::string nearestText(const EncodeRequest &request, const MarkingDigits &digits, const std::string &separator)
{
    ExactCapacitance value = digits.value();
    value.unitExponent = request.value.unitExponent;
    const std::string marking =
        request.voltage ? std::string(1, request.voltage->letter) + digits.text() : "…" + digits.text();
    return marking + " (" + describe(value, separator) + ")";
}

} // namespace

bool encodeValue(Output &output, std::string_view text, const Source &source, const NumberFormat &format,
                 DecodedLines &lines)
{
    const std::string &separator = format.decimal;
    EncodeRequest request;
    std::optional<std::string> problem;
    if (source.overlong)
        problem = overlongLineMessage();
    else if (characterCount(text) == std::string_view::npos)
        problem = "nem érvényes UTF-8 szöveg";
    else
        problem = parseEncodeRequest(text, format, request);
    if (problem) {
        output.complain(messageSubject(text, source) + ": " + *problem);
        return false;
    }
    // a marking fits when its digits stand for exactly the value asked for
    const std::optional<MarkingDigits> digits = digitsFor(request.value);
    if (!digits) {
        std::string message = messageSubject(text, source) + ": " + describe(request.value, separator) +
                              " nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között)";
        const NearestMarkings nearest = nearestMarkings(request.value);
        if (nearest.below && nearest.above)
            message += "; a legközelebbiek: " + nearestText(request, *nearest.below, separator) + " és " +
                       nearestText(request, *nearest.above, separator);
        else if (nearest.below || nearest.above)
            message +=
                "; a legközelebbi: " + nearestText(request, nearest.below ? *nearest.below : *nearest.above, separator);
        output.complain(message);
        return false;
    }
    for (const TVoltageCode &row : VoltageCodes) {
        if (request.voltage && request.voltage != &row)
            continue;
        // printed as decoding prints it, so both directions show one line
        if (!decodeMarking(output, std::string(1, row.letter) + digits->text(), Source{}, lines))
            return false;
    }
    return true;
}
