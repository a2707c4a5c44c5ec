/*
 * Checks the line that shows a capacitance and its voltage: the unit chosen, the number with two
 * decimals, the caller's separator, and the voltage text added unchanged. lineFor takes a marking
 * through the code entry to BuildValueLine, while the edge cases build capacitances directly, many
 * of them values no marking can express. shownValue picks the unit from the exact value, and
 * FormatFixed2 rounds afterwards. Neither the separator nor the rounding may depend on the global
 * locale.
 */
#include "value_line.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"

namespace {

TCodeEntry entered(std::string_view marking)
{
    // Needs four characters with a letter exactly as in the table: 'a' would find no row, and the
    // null pointer would be dereferenced.
    return enteredCode(*findVoltageCode(marking[0]), marking[1] - '0', marking[2] - '0', marking[3] - '0');
}

std::string lineFor(std::string_view marking, std::string_view separator)
{
    const TCodeEntry entry = entered(marking);
    return BuildValueLine(entry.Capacitance, entry.VoltageText, separator);
}

// digits * 10^exponent pF, written in the unit 10^unitExponent pF
ExactCapacitance pF(const char *digits, int exponent, int unitExponent = 0)
{
    // The unit leaves the value alone but decides what FormatFixed2 prints: 47 * 10^5 pF comes out
    // as 4,70 in unit 6 and as 4700000,00 in unit 0.
    return exactCapacitance(digits, exponent, unitExponent);
}

struct LineCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char *why;
    const char *marking;
    const char *line;

    // googletest finds this through the argument's type and uses it to print the parameter of a
    // failing case.
    friend void PrintTo(const LineCase &c, std::ostream *os) { *os << c.why << " (" << c.marking << ')'; }
};

class ValueLineWithComma : public testing::TestWithParam<LineCase> {};

TEST_P(ValueLineWithComma, Matches)
{
    EXPECT_EQ(lineFor(GetParam().marking, ","), GetParam().line);
}

// A unit starts at exactly 1 of it, so 1000 pF is shown as 1,00 nF. From 1 mF up the line adds the
// same value in uF: e100 is 10 * 10^10 pF, which gives 100,00 mF = 100000,00 uF.
INSTANTIATE_TEST_SUITE_P(
    UnitChoice, ValueLineWithComma,
    testing::Values(LineCase{"fourPointSeven", "A475", "Érték: 4,70 uF  10V"},
                    LineCase{"hundredsOfMicrofarads", "C223", "Érték: 220,00 uF  16V"},
                    LineCase{"oneNanoIsNotAThousandPico", "D108", "Érték: 1,00 nF  20V"},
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

// Each unit from exactly 1 of it, up to mF; a value that rounds up to 1000
// of a unit stays in the smaller one.
TEST(ValueLine, UnitBoundaries)
{
    EXPECT_EQ(BuildValueLine(pF("1", 0), " 4V", ","), "Érték: 1,00 pF  4V");
    // The unit is settled before rounding: 999.999 pF is less than 1 nF, so it stays in pF
    // although it prints as 1000,00.
    EXPECT_EQ(BuildValueLine(pF("999999", -3), " 4V", ","), "Érték: 1000,00 pF  4V");
    EXPECT_EQ(BuildValueLine(pF("1", 3), " 4V", ","), "Érték: 1,00 nF  4V");
    EXPECT_EQ(BuildValueLine(pF("999999", 0), " 4V", ","), "Érték: 1000,00 nF  4V");
    EXPECT_EQ(BuildValueLine(pF("1", 6), " 4V", ","), "Érték: 1,00 uF  4V");
    EXPECT_EQ(BuildValueLine(pF("999999", 3), " 4V", ","), "Érték: 1000,00 uF  4V");
    EXPECT_EQ(BuildValueLine(pF("1", 9), " 4V", ","), "Érték: 1,00 mF = 1000,00 uF  4V");
    // There is no unit above mF, so the number just grows: 10^15 pF is a million mF.
    EXPECT_EQ(BuildValueLine(pF("1", 15), " 4V", ","), "Érték: 1000000,00 mF = 1000000000,00 uF  4V");
    // 0.999 pF is under 1 of the smallest unit and has no shown value, even though it would round
    // to 1,00. Zero has none either.
    EXPECT_FALSE(shownValue(pF("999", -3)));
    EXPECT_FALSE(shownValue(ExactCapacitance{}));
}

TEST(ValueLine, ShownValueIsTheCapacitanceInTheLinesUnits)
{
    const struct {
        const char *marking;
        ValueUnit unit;
        int unitExponent;
    } cases[] = {
        {"A475", ValueUnit::microfarad, 6}, {"D108", ValueUnit::nanofarad, 3},  {"A109", ValueUnit::picofarad, 0},
        {"A102", ValueUnit::millifarad, 9}, {"H990", ValueUnit::millifarad, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marking);
        const TCodeEntry entry = entered(c.marking);
        const auto shown = shownValue(entry.Capacitance);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->unit, c.unit);
        EXPECT_EQ(shown->scaled.unitExponent, c.unitExponent);
        // Kept in µF whatever unit was chosen, ready for the second half of an mF line.
        EXPECT_EQ(shown->microfarads.unitExponent, 6);
        // Printing both in pF shows that a change of unit has not touched the value.
        EXPECT_EQ(exactDecimal(shown->scaled, 0), exactDecimal(entry.Capacitance, 0));
        EXPECT_EQ(exactDecimal(shown->microfarads, 0), exactDecimal(entry.Capacitance, 0));
    }
    EXPECT_EQ(unitText(ValueUnit::picofarad), "pF");
    EXPECT_EQ(unitText(ValueUnit::microfarad), "uF");
}

// Rounded to the nearest hundredth of the value's own unit, an exact tie to
// the even one, carrying through every digit.
TEST(FormatFixed2, TwoDecimalsRoundedToNearestTiesToEven)
{
    // Ties go to the even hundredth: 0.125 gives 0,12 but 0.375 gives 0,38. The least bit above a
    // tie goes up, so 0.005001 gives 0,01. 999.996 carries through every nine to 1000,00. A tie
    // such as 0.015 has no exact binary form, so it is only recognised if the rounding works on
    // the decimal digits.
    const struct {
        ExactCapacitance x;
        const char *text;
    } cases[] = {
        {ExactCapacitance{}, "0,00"},
        {pF("47", 5, 6), "4,70"},
        {pF("4", -3, 0), "0,00"},
        {pF("6", -3, 0), "0,01"},
        {pF("125", -3, 0), "0,12"},
        {pF("375", -3, 0), "0,38"},
        {pF("5", -3, 0), "0,00"},
        {pF("15", -3, 0), "0,02"},
        {pF("5001", -6, 0), "0,01"},
        {pF("999996", -3, 0), "1000,00"},
        {pF("99", 16, 6), "990000000000,00"},
        {pF("47", -10, 6), "0,00"},
        {pF("47", 5, 0), "4700000,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFixed2(c.x, ","), c.text) << c.text;
    EXPECT_EQ(FormatFixed2(pF("47", 5, 6), "\u066B"), "4\u066B70");
    // An empty separator is not replaced by a default; the digits simply run together.
    EXPECT_EQ(FormatFixed2(pF("47", 5, 6), ""), "470");
}

TEST(FormatFixed2, IgnoresTheGlobalLocale)
{
    // Copied, because the next setlocale call may overwrite the returned text.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
#ifdef _WIN32
    const char *hungarian = "Hungarian_Hungary.1250"; // the C runtime's own name for it
#else
    const char *hungarian = "hu_HU.UTF-8";
#endif
    // If the locale were missing, the checks below would pass without having tested anything. A
    // failed setlocale changes nothing, so leaving here needs no restoring.
    ASSERT_NE(std::setlocale(LC_NUMERIC, hungarian), nullptr) << "test locale missing (LOCPATH)";
    // A formatter that used the C locale would print a comma here. 12345 * 10^2 pF in nF is
    // 1234.5, and no thousands separator may appear either.
    EXPECT_EQ(FormatFixed2(pF("12345", 2, 3), "."), "1234.50");
    EXPECT_EQ(lineFor("A475", "."), "Érték: 4.70 uF  10V");
    // The locale belongs to the whole process; left Hungarian, it would carry over into later
    // tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
