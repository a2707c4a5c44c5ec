#include <charconv>

#include "decoded_lines.h"
#include "line_reader.h"
#include "marking_check.h"
#include "modes.h"
#include "output.h"
#include "text_safety.h"

std::string messageSubject(std::string_view text, const Source &source)
{
    std::string subject = source.line ? std::to_string(source.line) + ". sor: " : "";
    return subject + quotedText(text);
}

bool decodeMarking(Output &output, std::string_view marking, const Source &source, DecodedLines &lines)
{
    if (source.overlong) {
        output.complain(messageSubject(marking, source) + ": " + overlongLineMessage() + "; a jelölés 4 karakteres");
        return false;
    }
    if (const std::string_view line = lines.lineFor(marking); !line.empty()) {
        output.write(line);
        return true;
    }
    // as messageSubject words it, without making the line anew
    char number[24];
    const std::size_t digits =
        source.line ? static_cast<std::size_t>(std::to_chars(number, number + sizeof number, source.line).ptr - number)
                    : 0;
    output.complain({std::string_view(number, digits), source.line ? ". sor: " : "", lines.refusalFor(marking)});
    return false;
}
