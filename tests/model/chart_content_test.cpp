#include "chart_content.h"

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"
#include "spoken_words.h"
#include "value_line.h"

namespace {

// The lines a screen reader moves through: one fact each, in the picture's
// order, units and codes as they are said, no punctuation read out.
TEST(ChartContent, LinesSayThePictureOneFactEach)
{
    const std::vector<std::string> expected{
        "Pelvora kód",
        "1 egyenlő 1 farad",
        "0,001 egyenlő 1 millifarad",
        "0,000001 egyenlő 1 mikrofarad",
        "0,000000001 egyenlő 1 nanofarad",
        "0,000000000001 egyenlő 1 pikofarad",
        "Az 1. karakter a feszültség betűje",
        "kis e, 2,5 volt",
        "G, 4 volt",
        "J, 6,3 volt",
        "A, 10 volt",
        "C, 16 volt",
        "D, 20 volt",
        "nagy E, 25 volt",
        "V, 35 volt",
        "H, 50 volt",
        "A 4 7 5, 47-szer 10 az 5. hatványon pikofarad, 4,7 mikrofarad",
        "C 2 2 3, 22-szer 10 a 3. hatványon pikofarad, 220 mikrofarad",
        "D 1 0 8, 10-szer 10 a 8. hatványon pikofarad, 1 nanofarad",
    };
    EXPECT_EQ(chartLines(), expected);
}

// "Times" takes the suffix of the number's last word as it is read:
// negyvenhét-szer, húsz-szor, tizenöt-ször, a round ten by its tens.
TEST(ChartContent, TimesAsTheNumberIsRead)
{
    const std::pair<int, const char *> cases[] = {{47, "47-szer"}, {22, "22-szer"}, {10, "10-szer"}, {20, "20-szor"},
                                                  {15, "15-ször"}, {33, "33-szor"}, {90, "90-szer"}, {80, "80-szor"},
                                                  {56, "56-szor"}, {99, "99-szer"}};
    for (const auto &[number, said] : cases)
        EXPECT_EQ(timesSaid(number), said);
}

// The worked examples teach the code: each must be what the decoder makes
// of its marking, its voltage and its power included.
TEST(ChartContent, ExamplesAgreeWithTheDecoder)
{
    for (const ChartExample &example : referenceChart.examples) {
        SCOPED_TRACE(std::string(example.code));
        const TVoltageCode *row = example.code.size() == 4 ? findVoltageCode(example.code[0]) : nullptr;
        EXPECT_NE(row, nullptr) << "not a marking";
        if (!row)
            continue;
        const std::string spelled{example.code[0], '-', example.code[1], '-', example.code[2], '-', example.code[3]};
        EXPECT_EQ(example.product.substr(0, spelled.size()), spelled);
        EXPECT_EQ(example.power, example.code.substr(3));
        EXPECT_TRUE(example.value.ends_with(row->voltageText.substr(1)));
        const TCodeEntry entry = enteredCode(*row, example.code[1] - '0', example.code[2] - '0', example.code[3] - '0');
        const std::optional<ShownValue> shown = shownValue(entry.Capacitance);
        EXPECT_TRUE(shown);
        if (!shown)
            continue;
        // "4,7uF": the value with its unit, the decimals the chart leaves off
        std::string number = FormatFixed2(shown->scaled, ",");
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == ',')
            number.pop_back();
        EXPECT_NE(example.value.find(" = " + number + std::string(unitText(shown->unit))), std::string_view::npos)
            << example.value;
    }
}

} // namespace
