#pragma once

#include <optional>
#include <string>

#include "exact_capacitance.h"

// The way back from a capacitance to the digits of its marking, in exact
// decimal arithmetic: no rounding anywhere, so a value matches a marking
// exactly when the marking stands for it.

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
