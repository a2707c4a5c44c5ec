#include "chart_content.h"

#include <cassert>

#include "code_entry.h"
#include "marking_tables.h"
#include "spoken_words.h"
#include "value_line.h"

namespace {

// x with two decimals, as FormatFixed2, without the zeros it ends in ("4,7",
// "220"), as the chart writes it.
std::string shortNumber(const ExactCapacitance &x, std::string_view separator)
{
    std::string number = FormatFixed2(x, separator);
    while (number.back() == '0')
        number.pop_back();
    if (number.ends_with(separator))
        number.erase(number.size() - separator.size());
    return number;
}

} // namespace

std::vector<std::string> chartLines()
{
    std::vector<std::string> lines{std::string(referenceChart.title)};
    for (const ChartUnit &unit : referenceChart.units)
        lines.push_back(std::string(unit.left) + " egyenlő 1 " + std::string(unit.unitName));
    lines.push_back("Az 1. karakter a feszültség betűje");
    for (const TVoltageCode &row : VoltageCodes)
        lines.push_back(spokenCharacter(static_cast<unsigned char>(row.letter)) + ", " +
                        spokenVoltage(row.voltageText));
    // an example as its rule goes: the two digits with the factor of the
    // fourth, in microfarads, then the value in its unit; the voltage its
    // letter has is a line above, and a dozen words are all a step may say
    const std::string_view microfarads = referenceChart.units[2].unitName;
    for (const ChartExample &example : referenceChart.examples) {
        const TVoltageCode *row = findVoltageCode(example.code[0]);
        assert(row);
        const int mantissa = (example.code[1] - '0') * 10 + (example.code[2] - '0');
        const int exponent = example.code[3] - '0';
        const TCodeEntry entry = enteredCode(*row, example.code[1] - '0', example.code[2] - '0', exponent);
        std::string line =
            spelledCode(example.code) + ", " + factorSaid(mantissa, exponent) + ' ' + std::string(microfarads);
        if (const std::optional<ShownValue> shown = shownValue(entry.Capacitance))
            line += ", " + shortNumber(shown->scaled, ",") + ' ' + std::string(unitName(shown->unit));
        lines.push_back(line);
    }
    return lines;
}
