/*
 * Holds the fixed tables to their rules: each voltage row's caption and item name must follow from
 * its letter and voltage text, and the rows must rise in voltage. It also checks which digits each
 * position accepts and what power of ten the last digit stands for. Lookup is exact in case and
 * returns a pointer into the table itself.
 */
#include "marking_tables.h"

#include <charconv>
#include <string>

#include <gtest/gtest.h>

namespace {

// "2,5" -> 25 tenths, "10" -> 100 tenths.
int tenthsOfVolts(std::string_view voltage)
{
    int whole = 0;
    int tenths = 0;
    const auto comma = voltage.find(',');
    // Without a comma find returns npos, and substr then takes the whole text.
    const std::string_view wholePart = voltage.substr(0, comma);
    std::from_chars(wholePart.data(), wholePart.data() + wholePart.size(), whole);
    // Reads one digit after the comma, which is enough for "6,3": 6 * 10 + 3 = 63. Counting in
    // tenths keeps the comparison in whole numbers.
    if (comma != std::string_view::npos)
        tenths = voltage[comma + 1] - '0';
    return whole * 10 + tenths;
}

TEST(VoltageCodes, EveryRowFollowsTheCaptionAndTextRules)
{
    int previousTenths = 0;
    for (const TVoltageCode &row : VoltageCodes) {
        SCOPED_TRACE(std::string(row.itemName));
        EXPECT_GE(row.voltageText.size(), 3u);
        // EXPECT does not stop the test, and a shorter text would break the calls below: on an
        // empty one front() is undefined and substr(1) throws.
        if (row.voltageText.size() < 3)
            continue;
        EXPECT_EQ(row.voltageText.front(), ' ') << "the space separates unit and voltage";
        EXPECT_EQ(row.voltageText.back(), 'V');
        // Cuts the space and the V, so " 2,5V" leaves "2,5".
        const std::string_view voltage = row.voltageText.substr(1, row.voltageText.size() - 2);
        EXPECT_EQ(voltage.find('.'), std::string_view::npos) << "voltages carry a decimal comma";
        EXPECT_EQ(row.caption, std::string(1, row.letter) + "   /" + std::string(voltage) + "V/");
        // The lower-case e row is named k1ke; under the general rule it would differ from k1E only
        // in case.
        const std::string expectedName = row.letter == 'e' ? "k1ke" : "k1" + std::string(1, row.letter);
        EXPECT_EQ(row.itemName, expectedName);

        const int tenths = tenthsOfVolts(voltage);
        // Strictly greater, so two rows with the same voltage fail as well.
        EXPECT_GT(tenths, previousTenths) << "rows run from the lowest voltage up";
        previousTenths = tenths;
    }
}

TEST(VoltageCodes, LowerAndUpperCaseEAreDifferentRows)
{
    EXPECT_EQ(VoltageCodes.front().letter, 'e');
    EXPECT_EQ(VoltageCodes.front().voltageText, " 2,5V");
    EXPECT_EQ(VoltageCodes[6].letter, 'E');
    EXPECT_EQ(VoltageCodes[6].voltageText, " 25V");
    EXPECT_EQ(VoltageCodes.back().voltageText, " 50V");
}

TEST(VoltageCodes, LookupDoesNotFoldCase)
{
    ASSERT_NE(findVoltageCode('e'), nullptr);
    EXPECT_EQ(findVoltageCode('e')->voltageText, " 2,5V");
    ASSERT_NE(findVoltageCode('E'), nullptr);
    EXPECT_EQ(findVoltageCode('E')->voltageText, " 25V");
    // Lower-case letters find nothing here; accepting either case is left to readVoltageLetter.
    for (char c : {'a', 'g', 'j', 'c', 'd', 'v', 'h', 'B', 'Z', '0', ' '})
        EXPECT_EQ(findVoltageCode(c), nullptr) << c;
    // Comparing addresses shows that the table's own row comes back, and that no earlier row has
    // the same letter.
    for (const TVoltageCode &row : VoltageCodes)
        EXPECT_EQ(findVoltageCode(row.letter), &row);
}

TEST(DigitPositions, SecondCharacterHasNoZero)
{
    EXPECT_FALSE(FirstDigits.accepts(0));
    for (int d = 1; d <= 9; ++d)
        EXPECT_TRUE(FirstDigits.accepts(d)) << d;
    EXPECT_FALSE(FirstDigits.accepts(10));
    for (const DigitPosition *position : {&SecondDigits, &ExponentDigits}) {
        EXPECT_FALSE(position->accepts(-1));
        for (int d = 0; d <= 9; ++d)
            EXPECT_TRUE(position->accepts(d)) << d;
        EXPECT_FALSE(position->accepts(10));
    }
    EXPECT_EQ(FirstDigits.itemPrefix, "k2");
    EXPECT_EQ(SecondDigits.itemPrefix, "k3");
    EXPECT_EQ(ExponentDigits.itemPrefix, "k4");
}

TEST(ExponentFactors, ScaleMantissaByTenToTheFourMinusDigit)
{
    // The index is the exponent digit, and the factor is 10^(4 - d) µF: 47 stays 47 at d = 4,
    // becomes 4.7 at 5 and 470000 at 0.
    const char *expected[10] = {"470000", "47000", "4700", "470", "47", "4.7", "0.47", "0.047", "0.0047", "0.00047"};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(exactDecimal(applyExponent(47, d), 6), expected[d]) << "d = " << d;
}

TEST(ExponentFactors, ExtremesAndTheUnscaledDigit)
{
    // The ends of the range: smallest mantissa with the largest digit, 100 pF, and largest
    // mantissa with digit 0, 990 mF.
    EXPECT_EQ(exactDecimal(applyExponent(10, 9), 6), "0.0001");
    EXPECT_EQ(exactDecimal(applyExponent(99, 0), 6), "990000");
    // Digit 4 scales by 1, so m µF must equal m * 10^6 pF.
    for (int m : {10, 47, 99})
        EXPECT_EQ(applyExponent(m, 4), exactCapacitance(std::to_string(m), 6, 6)) << m;
}

} // namespace
