#pragma once

#include <optional>
#include <string>
#include <string_view>

// x in fixed point with exactly two decimals, rounded to nearest (an exact
// tie to even), no grouping, `separator` (any UTF-8 string) between the whole
// and the fraction. Built from integers only, so independent of the C
// library's global locale on every platform. A non-finite x, which has no
// fixed-point form, gives "inf", "-inf" or "nan", without a separator.
std::string FormatFixed2(long double x, std::string_view separator);

// The units the value line writes, smallest first.
enum class ValueUnit { picofarad, nanofarad, microfarad, millifarad };

// "pF", "nF", "uF" or "mF", as the value line writes them.
std::string_view unitText(ValueUnit unit);

// What the value line shows for capacitance c (µF): the unit it chose and the
// number it formats in that unit, unrounded, at extended precision. For
// millifarads the line also shows `microfarads`. Empty when no unit test holds.
struct ShownValue {
    ValueUnit unit;
    long double scaled;
    long double microfarads;
};
std::optional<ShownValue> shownValue(float c);

// The value line for capacitance c (µF) and voltage text v, e.g.
// "Érték: 4,70 uF  10V". The unit tests run in order and the last that holds
// decides; if none holds, `previous` is returned unchanged.
std::string BuildValueLine(float c, std::string_view v, std::string_view previous, std::string_view separator);
