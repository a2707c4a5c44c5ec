#include "code_entry.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "marking_tables.h"

namespace {

// a float's exact value, to `digits` significant digits
std::string significant(float value, int digits)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

TCodeEntry entered(char letter, int first, int second, int exponent)
{
    return enteredCode(*findVoltageCode(letter), first, second, exponent);
}

TEST(CodeEntry, RoadOfA475)
{
    TCodeEntry entry;
    EXPECT_EQ(entry.Stage, TDecodeStage::dsVoltage);
    EXPECT_EQ(entry.CodeText, "");

    entry.ChooseVoltage(*findVoltageCode('A'));
    EXPECT_EQ(entry.Stage, TDecodeStage::dsFirstDigit);
    EXPECT_EQ(entry.CodeText, "A");
    EXPECT_EQ(entry.VoltageText, " 10V");

    entry.ChooseFirstDigit(4);
    EXPECT_EQ(entry.Stage, TDecodeStage::dsSecondDigit);
    EXPECT_EQ(entry.CodeText, "A4");
    EXPECT_EQ(entry.Mantissa, 40.0f);

    entry.ChooseSecondDigit(7);
    EXPECT_EQ(entry.Stage, TDecodeStage::dsExponent);
    EXPECT_EQ(entry.CodeText, "A47");
    EXPECT_EQ(entry.Mantissa, 47.0f);

    entry.ChooseExponent(5);
    EXPECT_EQ(entry.Stage, TDecodeStage::dsDone);
    EXPECT_EQ(entry.CodeText, "A475");
    EXPECT_EQ(entry.Mantissa, 47.0f);
    EXPECT_EQ(significant(entry.Capacitance, 16), "4.699999809265137");
}

TEST(CodeEntry, SingleRoundingAtTheEdges)
{
    const TCodeEntry d108 = entered('D', 1, 0, 8);
    EXPECT_EQ(significant(d108.Capacitance, 17), "0.0010000000474974513");
    EXPECT_GT(static_cast<long double>(d108.Capacitance), 0.001L);

    EXPECT_EQ(entered('A', 1, 0, 5).Capacitance, 1.0f);
    EXPECT_EQ(entered('A', 1, 0, 2).Capacitance, 1000.0f);
    EXPECT_EQ(entered('A', 1, 0, 9).Capacitance, 0.0001f);
    EXPECT_EQ(entered('H', 9, 9, 0).Capacitance, 990000.0f);
}

// Every mantissa and exponent gives the single nearest m * 10^(4 - d), which
// the C library computes independently from the decimal text.
TEST(CodeEntry, EveryCapacitanceIsTheNearestSingle)
{
    for (int first = 1; first <= 9; ++first) {
        for (int second = 0; second <= 9; ++second) {
            for (int d = 0; d <= 9; ++d) {
                const std::string decimal =
                    std::to_string(first) + std::to_string(second) + "e" + std::to_string(4 - d);
                const float expected = std::strtof(decimal.c_str(), nullptr);
                const TCodeEntry entry = entered('G', first, second, d);
                EXPECT_EQ(entry.Capacitance, expected) << decimal;
                EXPECT_EQ(entry.Mantissa, static_cast<float>(first * 10 + second));
                EXPECT_EQ(entry.CodeText.size(), 4u);
            }
        }
    }
}

TEST(CodeEntry, ChoosingAVoltageReplacesBothTexts)
{
    TCodeEntry entry = entered('e', 1, 0, 0);
    entry.Clear();
    entry.ChooseVoltage(*findVoltageCode('E'));
    EXPECT_EQ(entry.CodeText, "E");
    EXPECT_EQ(entry.VoltageText, " 25V");
}

// No front-end calls it on a fresh entry, whose numbers are zero already;
// it stays part of the entry's interface, and does what it says.
TEST(CodeEntry, ResetValuesZeroesTheNumbersOnly)
{
    TCodeEntry entry = entered('C', 2, 2, 3);
    entry.ResetValues();
    EXPECT_EQ(entry.Mantissa, 0.0f);
    EXPECT_EQ(entry.Capacitance, 0.0f);
    EXPECT_EQ(entry.CodeText, "C223");
    EXPECT_EQ(entry.VoltageText, " 16V");
    EXPECT_EQ(entry.Stage, TDecodeStage::dsDone);
}

class ClearInStage : public testing::TestWithParam<TDecodeStage> {};

TEST_P(ClearInStage, StartsOver)
{
    TCodeEntry entry;
    const TDecodeStage stage = GetParam();
    if (stage > TDecodeStage::dsVoltage)
        entry.ChooseVoltage(*findVoltageCode('C'));
    if (stage > TDecodeStage::dsFirstDigit)
        entry.ChooseFirstDigit(2);
    if (stage > TDecodeStage::dsSecondDigit)
        entry.ChooseSecondDigit(2);
    if (stage > TDecodeStage::dsExponent)
        entry.ChooseExponent(3);
    ASSERT_EQ(entry.Stage, stage);

    entry.Clear();
    EXPECT_EQ(entry.Mantissa, 0.0f);
    EXPECT_EQ(entry.Capacitance, 0.0f);
    EXPECT_EQ(entry.CodeText, "");
    EXPECT_EQ(entry.Stage, TDecodeStage::dsVoltage);
    EXPECT_EQ(entry.VoltageText, stage > TDecodeStage::dsVoltage ? " 16V" : "");

    // and the next code is entered from scratch
    entry.ChooseVoltage(*findVoltageCode('A'));
    entry.ChooseFirstDigit(4);
    entry.ChooseSecondDigit(7);
    entry.ChooseExponent(5);
    EXPECT_EQ(entry.CodeText, "A475");
    EXPECT_EQ(entry.Capacitance, 4.7f);
}

std::string stageName(const testing::TestParamInfo<TDecodeStage> &info)
{
    static const char *names[] = {"Voltage", "FirstDigit", "SecondDigit", "Exponent", "Done"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ClearInStage,
                         testing::Values(TDecodeStage::dsVoltage, TDecodeStage::dsFirstDigit,
                                         TDecodeStage::dsSecondDigit, TDecodeStage::dsExponent, TDecodeStage::dsDone),
                         stageName);

} // namespace
