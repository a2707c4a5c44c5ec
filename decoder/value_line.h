#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exact_capacitance.h"

// x in its own unit (10^x.unitExponent pF) in fixed point with exactly two
// decimals, rounded to nearest (an exact tie to even), no grouping,
// `separator` (any UTF-8 string) between the whole and the fraction. Made
// from x's decimal digits alone, so independent of the C library's global
// locale and the same bytes on every machine.
std::string FormatFixed2(const ExactCapacitance &x, std::string_view separator);

// The units the value line writes, smallest first, each a thousand times the one before.
enum class ValueUnit { picofarad, nanofarad, microfarad, millifarad };

// "pF", "nF", "uF" or "mF", as the value line writes them.
std::string_view unitText(ValueUnit unit);

// What the value line shows for capacitance c: the largest unit in which c is
// at least 1 (up to mF), c written in that unit (`scaled`) and in µF
// (`microfarads`, which the line shows too for millifarads), exactly. Empty
// below 1 pF.
struct ShownValue {
    ValueUnit unit;
    ExactCapacitance scaled;
    ExactCapacitance microfarads;
};
std::optional<ShownValue> shownValue(const ExactCapacitance &c);

// The value line for capacitance c and voltage text v, e.g.
// "Érték: 4,70 uF  10V". Precondition: c is at least 1 pF, as every marking
// is (the smallest, 100 pF).
std::string BuildValueLine(const ExactCapacitance &c, std::string_view v, std::string_view separator);
