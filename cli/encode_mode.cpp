#include <charconv>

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

namespace {

// Why `text` gets no marking, as messages say it after the text itself, or
// nothing with the request's `digits` when one fits.
std::optional<std::string> encodeProblem(std::string_view text, const NumberFormat &format, EncodeRequest &request,
                                         std::optional<MarkingDigits> &digits)
{
    const std::string &separator = format.decimal;
    if (characterCount(text) == std::string_view::npos)
        return "nem érvényes UTF-8 szöveg";
    if (auto problem = parseEncodeRequest(text, format, request))
        return problem;
    // a marking fits when its digits stand for exactly the value asked for
    digits = digitsFor(request.value);
    if (digits)
        return std::nullopt;
    std::string message = describe(request.value, separator) +
                          " nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között)";
    const NearestMarkings nearest = nearestMarkings(request.value);
    if (nearest.below && nearest.above)
        message += "; a legközelebbiek: " + nearestText(request, *nearest.below, separator) + " és " +
                   nearestText(request, *nearest.above, separator);
    else if (nearest.below || nearest.above)
        message +=
            "; a legközelebbi: " + nearestText(request, nearest.below ? *nearest.below : *nearest.above, separator);
    return message;
}

} // namespace

bool encodeValue(Output &output, std::string_view text, const Source &source, const NumberFormat &format,
                 DecodedLines &lines)
{
    if (source.overlong) {
        output.complain(messageSubject(text, source) + ": " + overlongLineMessage());
        return false;
    }
    EncodeRequest request;
    std::optional<MarkingDigits> digits;
    // a request refused once is refused alike again, without being read anew
    const std::string *kept = lines.keptRefusal(text);
    std::optional<std::string> problem;
    if (!kept)
        problem = encodeProblem(text, format, request, digits);
    if (kept || problem) {
        const std::string_view refusal = kept ? *kept : lines.keepRefusal(text, quotedText(text) + ": " + *problem);
        char number[24];
        const std::size_t length =
            source.line
                ? static_cast<std::size_t>(std::to_chars(number, number + sizeof number, source.line).ptr - number)
                : 0;
        output.complain({std::string_view(number, length), source.line ? ". sor: " : "", refusal});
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
