/*
 * Brings digits and exponent to one normal form and prints them by moving digits in text, without
 * floating point.
 */
#include "exact_capacitance.h"

ExactCapacitance exactCapacitance(std::string digits, int exponent, int unitExponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {"", 0, unitExponent};
    digits.erase(0, first);
    // A nonzero digit is known to remain, so this stops before the string is empty; "100" with
    // exponent 4 becomes "1" with 6.
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {digits, exponent, unitExponent};
}

std::string exactDecimal(const ExactCapacitance &value, int unitExponent)
{
    if (value.significand.empty())
        return "0";
    std::string digits = value.significand;
    const int shift = value.exponent - unitExponent;
    if (shift >= 0)
        return digits.append(static_cast<std::size_t>(shift), '0');
    const std::size_t decimals = static_cast<std::size_t>(-shift);
    // Pads so that one zero stands before the point: "47" with 7 decimals gets 6 zeros and becomes
    // "0.0000047".
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}
