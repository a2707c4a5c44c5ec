/*
 * Walks a TCodeEntry from the voltage letter through two mantissa digits to the exponent digit and
 * checks its stage, texts and numbers on the way. The Choose methods have to be called in that
 * order, since each one moves the entry on to the next stage. The helper below gets a finished
 * entry from enteredCode instead. The parameterised test stops at each stage, clears the entry and
 * then enters A475, so that leftovers of the first code would show.
 */
#include "code_entry.h"

#include <string>

#include <gtest/gtest.h>

#include "marking_tables.h"

namespace {

// m * 10^exponent pF, as the entry holds it: in µF
ExactCapacitance microfarads(const char *m, int exponent)
{
    // 1 µF is 10^6 pF, hence the 6: "47" with exponent 5 is 4 700 000 pF, held as 4.7 µF.
    return exactCapacitance(m, exponent, 6);
}

TCodeEntry entered(char letter, int first, int second, int exponent)
{
    // The lookup's result is dereferenced unchecked, so the letter must be one of the table's, in
    // the table's own case: 'a' would give a null pointer.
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
    // The first digit counts as tens at once, so 4 gives 40 and the 7 that follows makes it 47.
    EXPECT_EQ(entry.Mantissa, 40);

    entry.ChooseSecondDigit(7);
    EXPECT_EQ(entry.Stage, TDecodeStage::dsExponent);
    EXPECT_EQ(entry.CodeText, "A47");
    EXPECT_EQ(entry.Mantissa, 47);

    entry.ChooseExponent(5);
    EXPECT_EQ(entry.Stage, TDecodeStage::dsDone);
    EXPECT_EQ(entry.CodeText, "A475");
    EXPECT_EQ(entry.Mantissa, 47);
    EXPECT_EQ(entry.Capacitance, microfarads("47", 5));
}

// The capacitance is exact, in µF, whatever the exponent digit.
TEST(CodeEntry, CapacitanceIsExactAtTheEdges)
{
    const struct {
        const char *marking;
        const char *microfarads;
    } cases[] = {
        {"D108", "0.001"}, {"A105", "1"}, {"A102", "1000"}, {"A109", "0.0001"}, {"H990", "990000"}, {"G475", "4.7"},
    };
    for (const auto &c : cases) {
        const TCodeEntry entry = entered(c.marking[0], c.marking[1] - '0', c.marking[2] - '0', c.marking[3] - '0');
        EXPECT_EQ(exactDecimal(entry.Capacitance, 6), c.microfarads) << c.marking;
        EXPECT_EQ(entry.Capacitance.unitExponent, 6) << c.marking;
    }
}

TEST(CodeEntry, ChoosingAVoltageReplacesBothTexts)
{
    // Clear keeps the old " 2,5V", so this fails if ChooseVoltage appends to the text instead of
    // replacing it.
    TCodeEntry entry = entered('e', 1, 0, 0);
    entry.Clear();
    entry.ChooseVoltage(*findVoltageCode('E'));
    EXPECT_EQ(entry.CodeText, "E");
    EXPECT_EQ(entry.VoltageText, " 25V");
}

class ClearInStage : public testing::TestWithParam<TDecodeStage> {};

TEST_P(ClearInStage, StartsOver)
{
    TCodeEntry entry;
    const TDecodeStage stage = GetParam();
    // Relies on the stages being declared in order of entry: each choice is made only if the
    // wanted stage lies beyond it. For dsSecondDigit the voltage and the first digit are chosen,
    // nothing more.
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
    EXPECT_EQ(entry.Mantissa, 0);
    EXPECT_EQ(entry.Capacitance, ExactCapacitance{});
    EXPECT_EQ(entry.CodeText, "");
    EXPECT_EQ(entry.Stage, TDecodeStage::dsVoltage);
    // The voltage text outlives Clear; it is empty only if no voltage was chosen before.
    EXPECT_EQ(entry.VoltageText, stage > TDecodeStage::dsVoltage ? " 16V" : "");

    // and the next code is entered from scratch
    entry.ChooseVoltage(*findVoltageCode('A'));
    entry.ChooseFirstDigit(4);
    entry.ChooseSecondDigit(7);
    entry.ChooseExponent(5);
    EXPECT_EQ(entry.CodeText, "A475");
    EXPECT_EQ(entry.Capacitance, microfarads("47", 5));
}

std::string stageName(const testing::TestParamInfo<TDecodeStage> &info)
{
    // Indexed by the enumerator's value, so the order must match TDecodeStage from 0 up.
    // googletest accepts only letters, digits and underscores in these names.
    static const char *names[] = {"Voltage", "FirstDigit", "SecondDigit", "Exponent", "Done"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStage, ClearInStage,
                         testing::Values(TDecodeStage::dsVoltage, TDecodeStage::dsFirstDigit,
                                         TDecodeStage::dsSecondDigit, TDecodeStage::dsExponent, TDecodeStage::dsDone),
                         stageName);

} // namespace
