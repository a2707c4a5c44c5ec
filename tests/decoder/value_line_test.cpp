#include "value_line.h"

#include <charconv>
#include <clocale>
#include <cmath>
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

// The quick path must agree with the exact formatter everywhere, ties and
// values a hair from them included.
TEST(FormatFixed2, AgreesWithExactFormattingNearTies)
{
    auto exact = [](long double x) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
        return std::string(buffer, result.ptr);
    };
    std::vector<long double> values = {0.125L,     0.375L,         2.675L, 1.005L,        0.005L,
                                       0.015L,     999999999.995L, 1e9L,   1e9L + 0.005L, 4.699999809265137L,
                                       123456.785L};
    for (long double cents = 0.5L; cents < 2e6L; cents = cents * 1.37L + 1.0L) {
        const long double tie = (std::floor(cents) + 0.5L) / 100.0L;
        for (long double nudge : {-1e-12L, -1e-15L, 0.0L, 1e-15L, 1e-12L})
            values.push_back(tie + nudge);
    }
    for (const long double x : values)
        EXPECT_EQ(FormatFixed2(x, "."), exact(x)) << static_cast<double>(x);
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

    const std::string largest = FormatFixed2(std::numeric_limits<long double>::max(), ".");
    EXPECT_EQ(largest.substr(0, 21), "118973149535723176502");
    EXPECT_EQ(largest.size(), 4933u + 3u);
    EXPECT_TRUE(largest.ends_with(".00"));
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
