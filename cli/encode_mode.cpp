#include "capacitance_request.h"
#include "decoded_lines.h"
#include "line_reader.h"
#include "modes.h"
#include "output.h"
#include "quoted_text.h"

bool encodeValue(Output &output, std::string_view text, const Source &source, const NumberFormat &format,
                 DecodedLines &lines)
{
    if (source.overlong) {
        output.complain(messageSubject(text, source) + ": " + overlongLineMessage());
        return false;
    }
    // a request refused once is refused alike again, without being read anew
    const std::string *kept = lines.keptRefusal(text);
    EncodeAnswer answer;
    if (!kept)
        answer = answerEncodeRequest(text, format);
    if (kept || answer.markings.empty()) {
        const std::string_view refusal =
            kept ? *kept : lines.keepRefusal(text, quotedText(text) + ": " + answer.reason);
        output.complain({LinePrefix(source), refusal});
        return false;
    }
    if (output.oneLinePerRequest()) {
        // the answer lines joined by tabs: one line for the one request
        std::string joined;
        for (const std::string &marking : answer.markings) {
            const std::string_view line = lines.lineFor(marking);
            joined += joined.empty() ? "" : "\t";
            joined += line.substr(0, line.size() - 1);
        }
        output.write(joined + "\n");
        return true;
    }
    for (const std::string &marking : answer.markings) {
        // printed as decoding prints it, so both directions show one line
        if (!decodeMarking(output, marking, Source{}, lines))
            return false;
    }
    return true;
}
