/*
 * Answers one marking with either its finished line or a complaint. decodeMarking asks
 * DecodedLines for the line first; an empty answer means the bytes are no marking, and only then
 * is the refusal fetched.
 */
#include <charconv>
#include <cstring>

#include "decoded_lines.h"
#include "line_reader.h"
#include "modes.h"
#include "output.h"
#include "quoted_text.h"

LinePrefix::LinePrefix(const Source &source)
{
    if (source.line == 0)
        return;
    static constexpr char suffix[] = ". sor: ";
    // Room for the suffix is held back from to_chars, so the copy after it fits.
    char *end = std::to_chars(text, text + sizeof text - (sizeof suffix - 1), source.line).ptr;
    std::memcpy(end, suffix, sizeof suffix - 1);
    length = static_cast<std::size_t>(end - text) + sizeof suffix - 1;
}

std::string messageSubject(std::string_view text, const Source &source)
{
    return std::string(LinePrefix(source)) + quotedText(text);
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
    output.complain({LinePrefix(source), lines.refusalFor(marking)});
    return false;
}
