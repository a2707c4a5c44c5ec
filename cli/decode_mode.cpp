#include "code_entry.h"
#include "line_reader.h"
#include "marking_check.h"
#include "marking_tables.h"
#include "modes.h"
#include "output.h"
#include "text_safety.h"
#include "value_line.h"

std::string messageSubject(std::string_view text, const Source &source)
{
    std::string subject = source.line ? std::to_string(source.line) + ". sor: " : "";
    return subject + quotedText(text);
}

bool decodeMarking(Output &output, std::string_view marking, const Source &source, const std::string &separator)
{
    std::optional<std::string> problem;
    if (source.overlong)
        problem = "túl hosszú sor (több mint " + std::to_string(lineLimit) + " bájt); a jelölés 4 karakteres";
    else
        problem = markingProblem(marking);
    if (problem) {
        output.complain(messageSubject(marking, source) + ": " + *problem);
        return false;
    }
    // entered as the menus would enter it
    const TCodeEntry entry =
        enteredCode(*findVoltageCode(marking[0]), marking[1] - '0', marking[2] - '0', marking[3] - '0');
    std::string line;
    line.reserve(64);
    line += marking;
    line += '\t';
    line += BuildValueLine(entry.Capacitance, entry.VoltageText, "", separator);
    line += '\n';
    output.write(line);
    return true;
}
