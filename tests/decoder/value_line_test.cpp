#include "value_line.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"

namespace {

std::string lineFor(std::string_view marking, std::string_view separator)
{
    const TCodeEntry entry =
        enteredCode(*findVoltageCode(marking[0]), marking[1] - '0', marking[2] - '0', marking[3] - '0');
    return BuildValueLine(entry.Capacitance, entry.VoltageText, "", separator);
}

struct LineCase {
    const char *why;
    const char *marking;
    const char *line;
};

class ValueLineWithComma : public testing::TestWithParam<LineCase> {};

TEST_P(ValueLineWithComma, Matches)
{
    EXPECT_EQ(lineFor(GetParam().marking, ","), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    UnitChoice, ValueLineWithComma,
    testing::Values(LineCase{"singleRoundingNeverShows", "A475", "Érték: 4,70 uF  10V"},
                    LineCase{"hundredsOfMicrofarads", "C223", "Érték: 220,00 uF  16V"},
                    LineCase{"singleOfOneNanoIsAboveTheConstant", "D108", "Érték: 1,00 nF  20V"},
                    LineCase{"exactlyOneTakesMicro", "A105", "Érték: 1,00 uF  10V"},
                    LineCase{"exactlyThousandTakesMilli", "A102", "Érték: 1,00 mF = 1000,00 uF  10V"},
                    LineCase{"smallestIsPico", "A109", "Érték: 100,00 pF  10V"},
                    LineCase{"largestPico", "H999", "Érték: 990,00 pF  50V"},
                    LineCase{"tenNano", "G107", "Érték: 10,00 nF  4V"},
                    LineCase{"lowerCaseEIsTwoAndAHalfVolts", "e100", "Érték: 100,00 mF = 100000,00 uF  2,5V"},
                    LineCase{"largest", "H990", "Érték: 990,00 mF = 990000,00 uF  50V"},
                    LineCase{"upperCaseEIsTwentyFiveVolts", "E475", "Érték: 4,70 uF  25V"}),
    [](const auto &info) { return std::string(info.param.why); });

TEST(ValueLine, SeparatorIsTheCallersAndMayBeMultiByte)
{
    EXPECT_EQ(lineFor("A475", "."), "Érték: 4.70 uF  10V");
    EXPECT_EQ(lineFor("A102", "."), "Érték: 1.00 mF = 1000.00 uF  10V");
    EXPECT_EQ(lineFor("A475", "\u066B"), "Érték: 4\u066B70 uF  10V");
    // the voltage text keeps its comma whatever the separator
    EXPECT_EQ(lineFor("J475", "."), "Érték: 4.70 uF  6,3V");
}

TEST(ValueLine, PreviousLineStaysWhenNoTestHolds)
{
    EXPECT_EQ(BuildValueLine(0.0f, " 10V", "Érték: 4,70 uF  10V", ","), "Érték: 4,70 uF  10V");
    EXPECT_EQ(BuildValueLine(0.0000009f, " 10V", "", ","), "");
    EXPECT_EQ(BuildValueLine(0.0000009f, " 10V", "régi", ","), "régi");
}

TEST(ValueLine, UnitBoundariesCompareTheSingleValue)
{
    const float belowOne = std::nextafter(1.0f, 0.0f);
    EXPECT_EQ(BuildValueLine(belowOne, " 4V", "", ","), "Érték: 1000,00 nF  4V");
    EXPECT_EQ(BuildValueLine(1.0f, " 4V", "", ","), "Érték: 1,00 uF  4V");
    const float belowThousand = std::nextafter(1000.0f, 0.0f);
    EXPECT_EQ(BuildValueLine(belowThousand, " 4V", "", ","), "Érték: 1000,00 uF  4V");
    // the single nearest one picofarad lies just below the extended constant
    EXPECT_EQ(BuildValueLine(0.000001f, " 4V", "", ","), "");
    EXPECT_EQ(BuildValueLine(std::nextafter(0.000001f, 1.0f), " 4V", "", ","), "Érték: 1,00 pF  4V");
}

struct FormatCase {
    long double x;
    const char *text;
};

TEST(FormatFixed2, TwoDecimalsNoExponentNoGrouping)
{
    const FormatCase cases[] = {
        {0.0L, "0,00"},
        {4.699999809265137L, "4,70"},
        {0.004L, "0,00"},
        {0.006L, "0,01"},
        {999.996L, "1000,00"},
        {990000.0L, "990000,00"},
        {1e20L, "100000000000000000000,00"},
        {123456789.125001L, "123456789,13"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatFixed2(c.x, ","), c.text) << c.text;
}

// Hundredths of n / 2^s rounded to nearest, a tie to even, in integers.
std::string exactFixed2(std::uint64_t n, int s)
{
    const std::uint64_t scaled = n * 100;
    std::uint64_t cents = scaled >> s;
    const std::uint64_t rest = scaled - (cents << s);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    if (rest > half || (rest == half && cents % 2 != 0))
        ++cents;
    const std::string fraction = std::to_string(cents % 100);
    return std::to_string(cents / 100) + (fraction.size() < 2 ? ".0" : ".") + fraction;
}

// The quick path must agree with exact rounding everywhere, ties and values a
// hair from them included. The values are n / 2^s with n below 2^53, exact in
// every long double, the reference their rounding in integers: a library's
// formatter may go through double, and so is no reference.
TEST(FormatFixed2, AgreesWithExactRoundingNearTies)
{
    const auto bitWidth = [](std::uint64_t n) { return static_cast<int>(std::bit_width(n)); };
    for (std::uint64_t cents = 0; cents < 200000000; cents = cents * 137 / 100 + 1) {
        // the tie (cents + 1/2) / 100 = (2 cents + 1) / 200, as n / 2^s with
        // n of 53 bits; 200 n < 2^61 keeps the reference in 64 bits
        const std::uint64_t twice = 2 * cents + 1;
        const int s = 53 - bitWidth(twice / 200 + 1);
        const std::uint64_t tie = ((twice << s) + 100) / 200;
        // a unit of n, and about 0.7e-8 and 1.5e-8: either side of the quick
        // path's margin of 1e-6 hundredths
        const std::uint64_t units[] = {0, 1, std::uint64_t{1} << std::max(s - 27, 0),
                                       std::uint64_t{1} << std::max(s - 26, 0),
                                       std::uint64_t{1} << std::max(s - 20, 0)};
        for (const std::uint64_t unit : units) {
            for (const std::uint64_t n : {tie - unit, tie + unit}) {
                const long double x = std::ldexp(static_cast<long double>(n), -s);
                EXPECT_EQ(FormatFixed2(x, "."), exactFixed2(n, s)) << n << " / 2^" << s;
            }
        }
    }
}

// Exact ties go to the even hundredth, on the quick path's side of 1e9 and
// beyond it, and the exact path holds for any size.
TEST(FormatFixed2, ExactTiesAndExtremeValues)
{
    const FormatCase cases[] = {
        {0.125L, "0.12"},
        {0.375L, "0.38"},
        {0.625L, "0.62"},
        {1e9L + 0.125L, "1000000000.12"},
        {1e9L + 0.375L, "1000000000.38"},
        {std::ldexp(1.0L, 64), "18446744073709551616.00"},
        {std::ldexp(1.0L, 100), "1267650600228229401496703205376.00"},
        {std::ldexp(3.0L, -8), "0.01"}, // 1,171875 hundredths
        {std::ldexp(1.0L, -8), "0.00"},
        {std::ldexp(1.0L, -70), "0.00"},
        {std::numeric_limits<long double>::denorm_min(), "0.00"},
        {-0.125L, "-0.12"},
        {-1.5L, "-1.50"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(FormatFixed2(c.x, "."), c.text) << c.text;
}

// Decimal digits of digits * 2^n.
std::string doubled(std::string digits, int n)
{
    for (; n > 0; --n) {
        int carry = 0;
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            const int twice = 2 * (*digit - '0') + carry;
            *digit = static_cast<char>('0' + twice % 10);
            carry = twice / 10;
        }
        if (carry != 0)
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

std::string powerOfTwo(int n)
{
    return doubled("1", n);
}

// a - b or a + b for decimal integers, a >= b.
std::string combined(std::string a, std::string b, int sign)
{
    b.insert(0, a.size() - b.size(), '0');
    int carry = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int digit = (a[i] - '0') + sign * (b[i] - '0') + carry;
        carry = digit < 0 ? -1 : digit / 10;
        digit -= 10 * carry;
        a[i] = static_cast<char>('0' + digit);
    }
    if (carry > 0)
        a.insert(a.begin(), '1');
    a.erase(0, std::min(a.find_first_not_of('0'), a.size() - 1));
    return a;
}

// The largest finite value of an IEEE binary format with p digits and the
// given largest exponent: 2^e - 2^(e - p).
std::string largestOfFormat(int p, int e)
{
    return combined(powerOfTwo(e), powerOfTwo(e - p), -1);
}

// The largest long double, its digits from the type's own limits: an IEEE
// format's (x87 extended, binary128, double) is 2^e - 2^(e - p); a pair of
// doubles (ppc64el) is the sum of its two doubles, the larger the largest
// double, each double's digits from its significand. Only a pair
// of doubles has more digits than a double in a double's range (its
// is_iec559 says true all the same).
TEST(FormatFixed2, LargestLongDoubleInFull)
{
    using limits = std::numeric_limits<long double>;
    const long double largest = limits::max();
    std::string expected;
    if constexpr (limits::max_exponent != std::numeric_limits<double>::max_exponent ||
                  limits::digits == std::numeric_limits<double>::digits) {
        expected = largestOfFormat(limits::digits, limits::max_exponent);
    } else {
        const double high = static_cast<double>(largest);
        const double low = static_cast<double>(largest - static_cast<long double>(high));
        ASSERT_EQ(high, std::numeric_limits<double>::max());
        // the smaller double's digits: its 53-bit significand times a power of two
        int lowExponent = 0;
        const auto lowSignificand = static_cast<std::uint64_t>(std::ldexp(std::frexp(low, &lowExponent), 53));
        ASSERT_GT(low, 0.0);
        expected = combined(largestOfFormat(53, std::numeric_limits<double>::max_exponent),
                            doubled(std::to_string(lowSignificand), lowExponent - 53), 1);
    }
    EXPECT_EQ(FormatFixed2(largest, "."), expected + ".00");
    EXPECT_EQ(expected.size(), static_cast<std::size_t>(limits::max_exponent10) + 1);
}

// The millifarads are the single value over 1000 rounded to 64 bits, as the
// x87 divides, on every machine. 1065 / 1000 and 1135 / 1000 are ties of
// hundredths, and the roundings of the quotient fall on different sides of
// them: at 64 bits above and below, at 53 (a plain double) and 113
// (binary128) the other way round.
TEST(ShownValue, MillifaradsAreTheExtendedQuotient)
{
    EXPECT_EQ(BuildValueLine(1065.0f, " 10V", "", ","), "Érték: 1,07 mF = 1065,00 uF  10V");
    EXPECT_EQ(BuildValueLine(1135.0f, " 10V", "", ","), "Érték: 1,13 mF = 1135,00 uF  10V");
    if constexpr (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not x87 extended here, so not the hardware's own quotient";
    // where long double is x87 extended: the same bits as its own division
    const auto extendedOfX87 = [](long double x) {
        int exponent = 0;
        auto significand = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &exponent), 64));
        const int zeros = std::countr_zero(significand);
        return ExtendedValue{significand >> zeros, exponent - 64 + zeros};
    };
    std::vector<float> values;
    for (float c = 1000.0f; values.size() < 20000; c = std::nextafter(c, 2000.0f))
        values.push_back(c);
    for (float c = 1000.0f; c < 1e38f; c = c * 1.001f + 1.0f)
        values.push_back(c);
    for (const float c : values) {
        const auto shown = shownValue(c);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->scaled, extendedOfX87(static_cast<long double>(c) / 1000.0L)) << c;
    }
}

// Numbers beyond every long double's quick reach go the exact way.
TEST(FormatFixed2, ExtendedValuesOfAnySize)
{
    EXPECT_EQ(FormatFixed2(ExtendedValue{1, 1100}, ","), powerOfTwo(1100) + ",00");
    // beyond a plain double's range, within x87's
    EXPECT_EQ(FormatFixed2(ExtendedValue{1, 1023}, ","), powerOfTwo(1023) + ",00");
    EXPECT_EQ(FormatFixed2(ExtendedValue{(std::uint64_t{1} << 53) - 1, 980}, ","),
              combined(powerOfTwo(1033), powerOfTwo(980), -1) + ",00");
    EXPECT_EQ(FormatFixed2(ExtendedValue{3, -1002}, ","), "0,00");
    EXPECT_EQ(FormatFixed2(ExtendedValue{~std::uint64_t{0}, -64}, ","), "1,00");
    EXPECT_EQ(FormatFixed2(ExtendedValue{~std::uint64_t{0}, -70}, ","), "0,02"); // 0,0156
    EXPECT_EQ(FormatFixed2(ExtendedValue{0, 0, true}, ","), "inf");
}

// No marking gives one, but a non-finite value must not come out with its
// word cut by the separator (",nf").
TEST(FormatFixed2, NonFiniteValuesStayWords)
{
    EXPECT_EQ(FormatFixed2(std::numeric_limits<long double>::infinity(), ","), "inf");
    EXPECT_EQ(FormatFixed2(-std::numeric_limits<long double>::infinity(), ","), "-inf");
    EXPECT_EQ(FormatFixed2(std::numeric_limits<long double>::quiet_NaN(), ","), "nan");
    EXPECT_EQ(BuildValueLine(std::numeric_limits<float>::infinity(), " 10V", "", ","), "Érték: inf mF = inf uF  10V");
}

TEST(FormatFixed2, IgnoresTheGlobalLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
#ifdef _WIN32
    const char *hungarian = "Hungarian_Hungary.1250"; // the C runtime's own name for it
#else
    const char *hungarian = "hu_HU.UTF-8";
#endif
    ASSERT_NE(std::setlocale(LC_NUMERIC, hungarian), nullptr) << "test locale missing (LOCPATH)";
    EXPECT_EQ(FormatFixed2(1.5L, "."), "1.50");
    EXPECT_EQ(FormatFixed2(1234.5L, "."), "1234.50");
    // and the exact path, for a tie and beyond the quick path's range
    EXPECT_EQ(FormatFixed2(0.125L, "."), "0.12");
    EXPECT_EQ(FormatFixed2(1e20L, "."), "100000000000000000000.00");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ShownValue, UnitAndScaledValueOfTheLine)
{
    const struct {
        const char *marking;
        ValueUnit unit;
        const char *scaled;
    } cases[] = {
        {"A475", ValueUnit::microfarad, "4.70"},   {"D108", ValueUnit::nanofarad, "1.00"},
        {"A109", ValueUnit::picofarad, "100.00"},  {"A102", ValueUnit::millifarad, "1.00"},
        {"H990", ValueUnit::millifarad, "990.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marking);
        const TCodeEntry entry =
            enteredCode(*findVoltageCode(c.marking[0]), c.marking[1] - '0', c.marking[2] - '0', c.marking[3] - '0');
        const auto shown = shownValue(entry.Capacitance);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->unit, c.unit);
        EXPECT_EQ(FormatFixed2(shown->scaled, "."), c.scaled);
        EXPECT_EQ(shown->microfarads, extendedOf(entry.Capacitance));
    }
    EXPECT_FALSE(shownValue(0.0000009f));
    EXPECT_EQ(unitText(ValueUnit::microfarad), "uF");
}

} // namespace
