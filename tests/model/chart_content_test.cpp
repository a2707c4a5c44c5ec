#include "chart_content.h"

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"
#include "value_line.h"

namespace {

// What a screen reader has said for the chart since it first had a text; the
// picture is checked against the generator in the window's resource tests.
TEST(ChartContent, DescriptionSaysThePicturesLinesInOrder)
{
    EXPECT_EQ(chartDescription(),
              "Pelvora kód. "
              "Mértékegységek: 1 = 1F = Farad; 0,001 = 1mF; 0,000001 = 1uF; "
              "0,000000001 = 1nF; 0,000000000001 = 1pF. "
              "Az 1. karakter a feszültség betűje: kis e 2,5V, G 4V, J 6,3V, A 10V, C 16V, D 20V, nagy E 25V, "
              "V 35V, H 50V. "
              "Példák: "
              "A475: A-4-7-5 = 47*-10 az 5. hatványon, 0,0000047 = 4,7uF 10V. "
              "C223: C-2-2-3 = 22*-10 a 3. hatványon, 0,00022 = 220uF 16V. "
              "D108: D-1-0-8 = 10*-10 a 8. hatványon, 0,000000001 = 1nF 20V.");
}

// The worked examples teach the code: each must be what the decoder makes
// of its marking, its voltage and its power included.
TEST(ChartContent, ExamplesAgreeWithTheDecoder)
{
    for (const ChartExample &example : Chart.examples) {
        SCOPED_TRACE(std::string(example.code));
        ASSERT_EQ(example.code.size(), 4u);
        const TVoltageCode *row = findVoltageCode(example.code[0]);
        ASSERT_NE(row, nullptr);
        const std::string spelled{example.code[0], '-', example.code[1], '-', example.code[2], '-', example.code[3]};
        EXPECT_EQ(example.product.substr(0, spelled.size()), spelled);
        EXPECT_EQ(example.power, example.code.substr(3));
        EXPECT_TRUE(example.value.ends_with(row->voltageText.substr(1)));
        const TCodeEntry entry = enteredCode(*row, example.code[1] - '0', example.code[2] - '0', example.code[3] - '0');
        const std::optional<ShownValue> shown = shownValue(entry.Capacitance);
        ASSERT_TRUE(shown);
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
