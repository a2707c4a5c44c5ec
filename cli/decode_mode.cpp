#include <cassert>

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
    if (const std::string_view line = source.overlong ? std::string_view{} : lines.lineFor(marking); !line.empty()) {
        output.write(line);
        return true;
    }
    const std::optional<std::string> problem =
        source.overlong ? overlongLineMessage() + "; a jelölés 4 karakteres" : markingProblem(marking);
    // both ask the same tables, so they agree on what a marking is
    assert(problem);
    output.complain(messageSubject(marking, source) + ": " + problem.value_or("nem jelölés"));
    return false;
}
