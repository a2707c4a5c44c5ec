#include "value_line.h"

#include <algorithm>
#include <bit>
#include <cassert>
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

// `digits` plus `addend`, in place.
void addToDigits(std::string &digits, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (auto digit = digits.rbegin(); digit != digits.rend() && carry != 0; ++digit) {
        const std::uint64_t sum = static_cast<std::uint64_t>(*digit - '0') + carry;
        *digit = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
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

// digits * 2^exponent (digits: a non-negative integer in decimal) rounded to
// hundredths, a tie to even, with '.' before the two decimals: the decimal
// digits of the integer times 2^exponent, or times 5^-exponent with
// -exponent decimals, then rounded. Slow, and only integer arithmetic, so no
// library formatter (and no C locale) is involved.
std::string fixed2FromExactBinary(std::string digits, int exponent)
{
    std::size_t decimals = 0;
    if (exponent >= 0) {
        for (int left = exponent; left > 0; left -= 31)
            multiplyDigits(digits, std::uint32_t{1} << std::min(left, 31));
    } else {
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

// x rounded to hundredths from its exact binary value. The significand is
// read 31 bits at a time until nothing is left, so no width is assumed: 64
// bits (x87), 113 (binary128), 53 (a plain double), and a pair of doubles,
// whose bits may lie far apart, all come out whole. Scaling by two and taking
// the whole part are exact in each of them.
std::string fixed2FromExactBinary(long double x)
{
    if (!std::isfinite(x))
        return std::isnan(x) ? "nan" : (x < 0.0L ? "-inf" : "inf");
    if (std::signbit(x))
        return "-" + fixed2FromExactBinary(-x);
    int exponent = 0;
    long double rest = std::frexp(x, &exponent);
    // below 2^-8 the value rounds to 0,00, and cannot be a tie
    if (exponent <= -8)
        return "0.00";
    std::string digits = "0";
    while (rest != 0.0L) {
        rest = std::ldexp(rest, 31);
        const long double chunk = std::floor(rest);
        rest -= chunk;
        multiplyDigits(digits, std::uint32_t{1} << 31);
        addToDigits(digits, static_cast<std::uint32_t>(chunk));
        exponent -= 31;
    }
    return fixed2FromExactBinary(std::move(digits), exponent);
}

ExtendedValue normalized(std::uint64_t significand, int exponent)
{
    if (significand == 0)
        return ExtendedValue{};
    const int zeros = std::countr_zero(significand);
    return ExtendedValue{significand >> zeros, exponent + zeros};
}

// x times odd * 2^twos, exactly; for the values a float gives (24 bits) and
// the value line's factors (at most 14 bits), far from 64 bits.
ExtendedValue timesExactly(const ExtendedValue &x, std::uint32_t odd, int twos)
{
    if (x.infinite)
        return x;
    assert(std::bit_width(x.significand) + std::bit_width(odd) <= 64);
    return normalized(x.significand * odd, x.exponent + twos);
}

// x / 1000 rounded to a 64-bit significand, to nearest, as the x87 divides.
// 1000 = 125 * 2^3: long division by 125 a bit at a time, bringing down the
// significand's bits and then zeros until the quotient has 64 bits. 125 is
// odd, so the remainder is never half of it and there is no tie to break.
ExtendedValue dividedByThousand(const ExtendedValue &x)
{
    if (x.infinite || x.significand == 0)
        return x;
    constexpr std::uint64_t divisor = 125;
    constexpr std::uint64_t top = std::uint64_t{1} << 63;
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    int exponent = x.exponent - 3;
    // a 64-bit significand over 125 stays below 2^57, so the loop reads all
    // its bits before the quotient can reach 2^63
    for (int bit = 63; quotient < top; --bit) {
        if (bit < 0)
            --exponent;
        remainder = 2 * remainder + (bit >= 0 ? (x.significand >> bit) & 1 : 0);
        quotient = 2 * quotient + (remainder >= divisor ? 1 : 0);
        if (remainder >= divisor)
            remainder -= divisor;
    }
    if (2 * remainder > divisor && ++quotient == 0) {
        quotient = top;
        ++exponent;
    }
    return normalized(quotient, exponent);
}

} // namespace

ExtendedValue extendedOf(float c)
{
    assert(c >= 0.0f);
    if (std::isinf(c))
        return ExtendedValue{0, 0, true};
    int exponent = 0;
    const float fraction = std::frexp(c, &exponent);
    return normalized(static_cast<std::uint64_t>(std::ldexp(fraction, 24)), exponent - 24);
}

std::string FormatFixed2(long double x, std::string_view separator)
{
    std::string text;
    // Below 1e9 the product x * 100 is rounded correctly in x87, binary128
    // and a plain double, each of which holds a tie whole + 0.5 there, so the
    // product stays on the tie's side of x or falls on the tie itself (and a
    // pair of doubles is off by less than 1e-20): away from a tie by 1e-6 its
    // rounding is certain. That spares the exact formatter, which is slow, for
    // nearly every value.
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

std::string FormatFixed2(const ExtendedValue &x, std::string_view separator)
{
    if (x.infinite)
        return "inf";
    // Where long double holds the value exactly (every format for the float
    // values and their products, all but a plain double for the quotients),
    // its quick path applies.
    using limits = std::numeric_limits<long double>;
    const auto width = static_cast<int>(std::bit_width(x.significand));
    if (width <= limits::digits && x.exponent >= limits::min_exponent && x.exponent + width <= limits::max_exponent)
        return FormatFixed2(std::ldexp(static_cast<long double>(x.significand), x.exponent), separator);
    std::string text = fixed2FromExactBinary(std::to_string(x.significand), x.exponent);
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
    // and the unit would then hang on >= rather than >. Every long double
    // format puts 0.001L and 0.000001L between the same two singles, so the
    // tests come out alike everywhere.
    if (!(value >= 0.000001L))
        return std::nullopt;
    const ExtendedValue exact = extendedOf(c);
    // 1000 = 125 * 2^3, 1000000 = 15625 * 2^6
    if (value >= static_cast<long double>(1000.0f))
        return ShownValue{ValueUnit::millifarad, dividedByThousand(exact), exact};
    if (value >= static_cast<long double>(1.0f))
        return ShownValue{ValueUnit::microfarad, exact, exact};
    if (value >= 0.001L)
        return ShownValue{ValueUnit::nanofarad, timesExactly(exact, 125, 3), exact};
    return ShownValue{ValueUnit::picofarad, timesExactly(exact, 15625, 6), exact};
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
