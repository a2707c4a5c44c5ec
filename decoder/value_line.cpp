#include "value_line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// `digits` (decimal, most significant first) times `factor`, in place.
void multiplyDigits(std::string &digits, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const std::uint64_t product = static_cast<std::uint64_t>(*digit - '0') * factor + carry;
        *digit = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    for (; carry != 0; carry /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
}

// Adds one to the last digit of `digits`, carrying.
void incrementDigits(std::string &digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

// x rounded to hundredths from its exact binary value, x = significand * 2^e:
// the decimal digits of significand * 2^e, or of significand * 5^-e with -e
// decimals, rounded to two decimals, a tie to even. Slow, and only integer
// arithmetic, so no library formatter (and no C locale) is involved.
std::string fixed2FromExactBinary(long double x)
{
    // x87 extended (GCC and MinGW on x86) has a 64-bit significand; where long
    // double is a plain double (MSVC) it has 53, and the extended precision of
    // the value line's arithmetic would be lost before it got here.
    constexpr int bits = std::numeric_limits<long double>::digits;
    static_assert(bits <= 64, "the significand must fit in 64 bits");
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : (x < 0.0L ? "-inf" : "inf");
    if (std::signbit(x))
        return "-" + fixed2FromExactBinary(-x);
    int exponent = 0;
    const long double fraction = std::frexp(x, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, bits));
    exponent -= bits;

    std::string digits = std::to_string(significand);
    std::size_t decimals = 0;
    if (exponent >= 0) {
        for (int left = exponent; left > 0; left -= 31)
            multiplyDigits(digits, std::uint32_t{1} << std::min(left, 31));
    } else {
        // below 2^-8 hundredths the value rounds to 0,00, and cannot be a tie
        if (-exponent >= bits + 8)
            return "0.00";
        for (int left = -exponent; left > 0; left -= 13) {
            std::uint32_t power = 1;
            for (int k = 0; k < std::min(left, 13); ++k)
                power *= 5; // 5^13 still fits
            multiplyDigits(digits, power);
        }
        decimals = static_cast<std::size_t>(-exponent);
    }
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');

    if (decimals <= 2) {
        digits.append(2 - decimals, '0');
    } else {
        const std::size_t keep = digits.size() - (decimals - 2);
        const std::string_view dropped = std::string_view(digits).substr(keep);
        const bool aboveHalf =
            dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string_view::npos);
        const bool half = dropped[0] == '5' && !aboveHalf;
        const bool odd = (digits[keep - 1] - '0') % 2 != 0;
        digits.erase(keep);
        if (aboveHalf || (half && odd))
            incrementDigits(digits);
    }
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, 1, '.');
    return digits;
}

} // namespace

std::string FormatFixed2(long double x, std::string_view separator)
{
    std::string text;
    // Below 1e9 the product x * 100 is off by less than 1e-8, so away from a
    // tie its rounding is certain; that spares the exact formatter, which is
    // slow, for nearly every value.
    const long double scaled = x * 100.0L;
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (x >= 0.0L && x < 1e9L && std::fabs(fraction - 0.5L) > 1e-6L) {
        const auto cents = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1u : 0u);
        text = std::to_string(cents / 100);
        text += '.';
        text += static_cast<char>('0' + cents % 100 / 10);
        text += static_cast<char>('0' + cents % 10);
    } else if (std::isfinite(x)) {
        text = fixed2FromExactBinary(x);
    } else {
        return fixed2FromExactBinary(x); // a word, with no fraction to separate
    }
    text.replace(text.size() - 3, 1, separator);
    return text;
}

std::string_view unitText(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::picofarad:
        return "pF";
    case ValueUnit::nanofarad:
        return "nF";
    case ValueUnit::microfarad:
        return "uF";
    case ValueUnit::millifarad:
        return "mF";
    }
    return "";
}

std::optional<ShownValue> shownValue(float c)
{
    const long double value = static_cast<long double>(c);
    // The line's four tests, of which the last that holds decides, taken from
    // the last: the constants rise, so the first that holds here is that one.
    // 1000.0f and 1.0f are exact in any width. 0.001 is not: 0.001L is the
    // long double nearest it, below D108's capacitance (the single nearest
    // 0.001, 0.0010000000474974513), so D108 shows "1,00 nF", not
    // "1000,00 pF". A constant rounded to single would equal that capacitance,
    // and the unit would then hang on >= rather than >.
    if (value >= static_cast<long double>(1000.0f))
        return ShownValue{ValueUnit::millifarad, value / static_cast<long double>(1000.0f), value};
    if (value >= static_cast<long double>(1.0f))
        return ShownValue{ValueUnit::microfarad, value, value};
    if (value >= 0.001L)
        return ShownValue{ValueUnit::nanofarad, value * static_cast<long double>(1000.0f), value};
    if (value >= 0.000001L)
        return ShownValue{ValueUnit::picofarad, value * static_cast<long double>(1000000.0f), value};
    return std::nullopt;
}

std::string BuildValueLine(float c, std::string_view v, std::string_view previous, std::string_view separator)
{
    const std::optional<ShownValue> shown = shownValue(c);
    if (!shown)
        return std::string(previous);
    std::string line = "Érték: " + FormatFixed2(shown->scaled, separator) + " ";
    line += unitText(shown->unit);
    if (shown->unit == ValueUnit::millifarad)
        line += " = " + FormatFixed2(shown->microfarads, separator) + " uF";
    line += " ";
    line += v;
    return line;
}
