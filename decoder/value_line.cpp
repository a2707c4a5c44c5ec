#include "value_line.h"

#include <algorithm>
#include <cassert>

namespace {

// Adds one to the last digit of `digits`, carrying.
void incrementDigits(std::string &digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

} // namespace

std::string FormatFixed2(const ExactCapacitance &x, std::string_view separator)
{
    // the digits of x in hundredths of its unit, rounded to a whole number
    std::string digits = x.significand.empty() ? "0" : x.significand;
    const int shift = x.exponent - x.unitExponent + 2;
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        const std::size_t dropped = static_cast<std::size_t>(-shift);
        if (digits.size() <= dropped)
            digits.insert(0, dropped - digits.size() + 1, '0');
        const std::size_t keep = digits.size() - dropped;
        // the significand ends in a digit other than 0, so anything after a
        // first dropped 5 makes it more than half
        const char first = digits[keep];
        const bool half = first == '5' && dropped == 1;
        const bool odd = (digits[keep - 1] - '0') % 2 != 0;
        digits.erase(keep);
        if (first > '5' || (first == '5' && !half) || (half && odd))
            incrementDigits(digits);
    }
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, separator);
    return digits;
}

std::string_view unitText(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::picofarad:
        return "pF";
    case ValueUnit::nanofarad:
        return "nF";
    case ValueUnit::microfarad:
        return "uF";
    case ValueUnit::millifarad:
        return "mF";
    }
    return "";
}

std::optional<ShownValue> shownValue(const ExactCapacitance &c)
{
    if (c.significand.empty() || c.magnitude() < 0)
        return std::nullopt;
    // a unit's exponent in pF is three times its place; millifarads are the last
    const int place = std::min(c.magnitude() / 3, static_cast<int>(ValueUnit::millifarad));
    ExactCapacitance scaled = c;
    scaled.unitExponent = 3 * place;
    ExactCapacitance microfarads = c;
    microfarads.unitExponent = 3 * static_cast<int>(ValueUnit::microfarad);
    return ShownValue{static_cast<ValueUnit>(place), scaled, microfarads};
}

std::string BuildValueLine(const ExactCapacitance &c, std::string_view v, std::string_view separator)
{
    const std::optional<ShownValue> shown = shownValue(c);
    assert(shown);
    if (!shown)
        return {};
    std::string line = "Érték: " + FormatFixed2(shown->scaled, separator) + " ";
    line += unitText(shown->unit);
    if (shown->unit == ValueUnit::millifarad)
        line += " = " + FormatFixed2(shown->microfarads, separator) + " uF";
    line += " ";
    line += v;
    return line;
}
