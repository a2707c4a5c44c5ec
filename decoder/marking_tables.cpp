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

ExactCapacitance applyExponent(int mantissa, int d)
{
    assert(mantissa >= 10 && mantissa <= 99 && ExponentDigits.accepts(d));
    // µF are 10^6 pF
    constexpr int microfarad = 6;
    return exactCapacitance(std::to_string(mantissa), microfarad + ExponentFactors[static_cast<std::size_t>(d)],
                            microfarad);
}
