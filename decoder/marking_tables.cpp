/*
 * Finds voltage rows by letter and turns a mantissa and exponent digit into an exact capacitance.
 * Row pointers lead into the constant table, so they stay valid and are not to be freed.
 */
#include "marking_tables.h"

#include <cassert>
#include <string>

const TVoltageCode *findVoltageCode(char letter)
{
    for (const TVoltageCode &row : VoltageCodes) {
        if (row.letter == letter)
            return &row;
    }
    return nullptr;
}

const TVoltageCode *readVoltageLetter(char32_t letter)
{
    // Must precede the narrowing cast, which could turn U+0141 into 'A'.
    if (letter > 0x7F)
        return nullptr;
    const char c = static_cast<char>(letter);
    // The exact case goes first, which keeps e and E apart.
    if (const TVoltageCode *exact = findVoltageCode(c))
        return exact;
    const char other = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 'a' + 'A')
                       : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                : c;
    return other == c ? nullptr : findVoltageCode(other);
}

ExactCapacitance applyExponent(int mantissa, int d)
{
    assert(mantissa >= 10 && mantissa <= 99 && ExponentDigits.accepts(d));
    // µF are 10^6 pF
    constexpr int microfarad = 6;
    // Mantissa 47 with d = 5 gives 47 * 10^(6 - 1) pF.
    return exactCapacitance(std::to_string(mantissa), microfarad + ExponentFactors[static_cast<std::size_t>(d)],
                            microfarad);
}
