#include "chart_content.h"

#include <cassert>

#include "code_entry.h"
#include "hungarian.h"
#include "marking_tables.h"
#include "value_line.h"

std::vector<std::string> chartLines()
{
    std::vector<std::string> lines{std::string(Chart.title)};
    for (const ChartUnit &unit : Chart.units)
        lines.push_back(std::string(unit.left) + " egyenlő 1 " + std::string(unit.unitName));
    lines.push_back("Az 1. karakter a feszültség betűje");
    for (const TVoltageCode &row : VoltageCodes)
        lines.push_back(spokenCharacter(static_cast<unsigned char>(row.letter)) + ", " +
                        spokenVoltage(row.voltageText));
    for (const ChartExample &example : Chart.examples) {
        // the value in farads as drawn; the rest from the decoder, in words
        const std::string_view value = example.value;
        const std::string farads(value.substr(0, value.find(" = ")));
        const TVoltageCode *row = findVoltageCode(example.code[0]);
        assert(row);
        const TCodeEntry entry = enteredCode(*row, example.code[1] - '0', example.code[2] - '0', example.code[3] - '0');
        std::string line = spelledCode(example.code) + ", " + std::string(example.code.substr(1, 2)) +
                           " szor mínusz 10 " + withArticle(std::string(example.power) + '.') + " hatványon, " +
                           farads + " farad";
        if (const std::optional<ShownValue> shown = shownValue(entry.Capacitance))
            line += ", azaz " + shortNumber(shown->scaled, ",") + ' ' + std::string(unitName(shown->unit));
        lines.push_back(line + ", " + spokenVoltage(row->voltageText));
    }
    return lines;
}
