#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// x in fixed point with exactly two decimals, rounded to nearest (an exact
// tie to even), no grouping, `separator` (any UTF-8 string) between the whole
// and the fraction. Built from integers only, so independent of the C
// library's global locale on every platform. A non-finite x, which has no
// fixed-point form, gives "inf", "-inf" or "nan", without a separator.
std::string FormatFixed2(long double x, std::string_view separator);

// A number as the value line's extended arithmetic holds it: significand *
// 2^exponent with a significand of at most 64 bits, the x87 extended format's
// width, kept in integers so that every machine gets the same bits whatever
// its long double is (binary128 on arm64, a pair of doubles on ppc64el, a
// plain double on armhf). Never negative; `infinite` for the one non-finite
// value a float brings to the value line. The significand has no trailing
// zero bits, so that equal numbers compare equal.
struct ExtendedValue {
    std::uint64_t significand = 0;
    int exponent = 0;
    bool infinite = false;

    bool operator==(const ExtendedValue &) const = default;
};

// c exactly. Precondition: c >= 0 and not NaN.
ExtendedValue extendedOf(float c);

// FormatFixed2 of the exact value of x.
std::string FormatFixed2(const ExtendedValue &x, std::string_view separator);

// The units the value line writes, smallest first.
enum class ValueUnit { picofarad, nanofarad, microfarad, millifarad };

// "pF", "nF", "uF" or "mF", as the value line writes them.
std::string_view unitText(ValueUnit unit);

// What the value line shows for capacitance c (µF): the unit it chose and the
// number it formats in that unit, unrounded, at extended precision (only the
// quotient of millifarads is rounded at all, to 64 bits). For millifarads the
// line also shows `microfarads`. Empty when no unit test holds.
struct ShownValue {
    ValueUnit unit;
    ExtendedValue scaled;
    ExtendedValue microfarads;
};
std::optional<ShownValue> shownValue(float c);

// The value line for capacitance c (µF) and voltage text v, e.g.
// "Érték: 4,70 uF  10V". The unit tests run in order and the last that holds
// decides; if none holds, `previous` is returned unchanged.
std::string BuildValueLine(float c, std::string_view v, std::string_view previous, std::string_view separator);
