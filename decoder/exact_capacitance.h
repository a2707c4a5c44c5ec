#pragma once

#include <string>

// A capacitance kept exact: significand * 10^exponent picofarads. Decimal
// digits in both directions, so that nothing is ever rounded on the way and
// every machine prints the same bytes.
// `unitExponent` is the unit it was written in, as a power of ten of a
// picofarad: 0 pF, 3 nF, 6 µF, 9 mF, 12 F; it changes nothing in the value.
struct ExactCapacitance {
    std::string significand; // decimal digits without leading or trailing zeros; "" for zero
    int exponent = 0;
    int unitExponent = 6;

    // the power of ten of the first digit, in picofarads; for a value not zero
    int magnitude() const { return static_cast<int>(significand.size()) - 1 + exponent; }

    bool operator==(const ExactCapacitance &) const = default;
};

// digits * 10^exponent pF, normalised. Precondition: `digits` are all 0-9.
ExactCapacitance exactCapacitance(std::string digits, int exponent, int unitExponent);

// `value` in the unit 10^unitExponent pF as an exact decimal with a full stop
// and no trailing zeros: "4.7", "0.0000047", "100", "0".
std::string exactDecimal(const ExactCapacitance &value, int unitExponent);
