#include "marking_tables.h"

#include <cassert>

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
    if (letter > 0x7F)
        return nullptr;
    const char c = static_cast<char>(letter);
    if (const TVoltageCode *exact = findVoltageCode(c))
        return exact;
    const char other = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 'a' + 'A')
                       : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                : c;
    return other == c ? nullptr : findVoltageCode(other);
}

float applyExponent(float mantissa, int d)
{
    assert(ExponentDigits.accepts(d));
    const ExponentFactor &row = ExponentFactors[static_cast<std::size_t>(d)];
    const long double m = static_cast<long double>(mantissa);
    const long double f = static_cast<long double>(row.factor);
    switch (row.operation) {
    case FactorOperation::multiply:
        return static_cast<float>(m * f);
    case FactorOperation::copy:
        return mantissa;
    case FactorOperation::divide:
        // divide, don't multiply by the reciprocal: they round differently
        return static_cast<float>(m / f);
    }
    return mantissa;
}
