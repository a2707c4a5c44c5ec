#pragma once

#include <optional>
#include <string>

// The way back from a capacitance to the digits of its marking, in exact
// decimal arithmetic: no rounding anywhere, so a value matches a marking
// exactly when the marking stands for it.

// A capacitance kept exact: significand * 10^exponent picofarads.
// `unitExponent` is the unit it was written in, as a power of ten of a
// picofarad: 0 pF, 3 nF, 6 µF, 9 mF, 12 F; it changes nothing in the value.
struct ExactCapacitance {
    std::string significand; // decimal digits without leading or trailing zeros; "" for zero
    int exponent = 0;
    int unitExponent = 6;
};

// digits * 10^exponent pF, normalised. Precondition: `digits` are all 0-9.
ExactCapacitance exactCapacitance(std::string digits, int exponent, int unitExponent);

// -1, 0, 1 as a is below, equal to or above b (by value; units do not count).
int compareCapacitance(const ExactCapacitance &a, const ExactCapacitance &b);

// `value` in the unit 10^unitExponent pF as an exact decimal with a full stop
// and no trailing zeros: "4.7", "0.0000047", "100", "0".
std::string exactDecimal(const ExactCapacitance &value, int unitExponent);

// The three digits of a marking: two significant digits and the exponent digit.
struct MarkingDigits {
    int first = 0;
    int second = 0;
    int exponent = 0;

    std::string text() const;
    // what these digits stand for, m * 10^(4 - d) µF, exactly; unit µF
    ExactCapacitance value() const;
};

// The digits that stand for exactly `value`, if there are such.
std::optional<MarkingDigits> digitsFor(const ExactCapacitance &value);

// The expressible capacitances next to `value` (strictly below and above),
// found by arithmetic on its first two digits and its magnitude.
struct NearestMarkings {
    std::optional<MarkingDigits> below;
    std::optional<MarkingDigits> above;
};
NearestMarkings nearestMarkings(const ExactCapacitance &value);
