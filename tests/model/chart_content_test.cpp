#include "chart_content.h"

#include <algorithm>
#include <optional>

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
        "A 4 7 5, 47 osztva 10-zel mikrofarad, 4,7 mikrofarad",
        "C 2 2 3, 22-szer 10 mikrofarad, 220 mikrofarad",
        "D 1 0 8, 10 osztva 10 000-rel mikrofarad, 1 nanofarad",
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

// The fourth digit's factor as the table reads it, with "times" and "with"
// suffixed as the number is read: tízzel, százzal, ezerrel, tízezerrel.
TEST(ChartContent, FactorsAsTheTableReadsThem)
{
    const char *const said[] = {
        "47-szer 10 000",   "47-szer 1000",      "47-szer 100",        "47-szer 10",           "47",
        "47 osztva 10-zel", "47 osztva 100-zal", "47 osztva 1000-rel", "47 osztva 10 000-rel", "47 osztva 100 000-rel"};
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(factorSaid(47, d), said[d]) << d;
    EXPECT_EQ(factorSaid(20, 1), "20-szor 1000");
}

// A decimal as a significand without trailing zeros and a power of ten, so
// that 220 and 22 * 10 compare equal.
struct Decimal {
    long long significand = 0;
    int exponent = 0;

    bool operator==(const Decimal &) const = default;
};

Decimal normalized(long long significand, int exponent)
{
    while (significand != 0 && significand % 10 == 0) {
        significand /= 10;
        ++exponent;
    }
    return {significand, exponent};
}

// "4,7" or "10 000": digits, blanks grouping them, one decimal comma.
std::optional<Decimal> spokenNumber(std::string_view said)
{
    long long significand = 0;
    int exponent = 0;
    bool fraction = false;
    bool digits = false;
    for (const char c : said) {
        if (c >= '0' && c <= '9') {
            significand = significand * 10 + (c - '0');
            exponent -= fraction;
            digits = true;
        } else if (c == ',' && !fraction) {
            fraction = true;
        } else if (c != ' ') {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return normalized(significand, exponent);
}

// The power of ten of a unit said, in microfarads.
std::optional<int> unitPower(std::string_view unit)
{
    const std::pair<std::string_view, int> units[] = {{"pikofarad", -6},
                                                      {"nanofarad", -3},
                                                      {"mikrofarad", 0},
                                                      {"millifarad", 3}};
    for (const auto &[name, power] : units)
        if (unit == name)
            return power;
    return std::nullopt;
}

// "4,7 mikrofarad": the value in microfarads.
std::optional<Decimal> spokenValue(std::string_view said)
{
    const std::size_t blank = said.rfind(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const std::optional<Decimal> number = spokenNumber(said.substr(0, blank));
    const std::optional<int> power = unitPower(said.substr(blank + 1));
    if (!number || !power)
        return std::nullopt;
    return Decimal{number->significand, number->exponent + *power};
}

// "47 osztva 10-zel mikrofarad", "22-szer 10 mikrofarad", "47 mikrofarad":
// the arithmetic worked out, in microfarads.
std::optional<Decimal> spokenArithmetic(std::string_view said)
{
    const std::string_view unit = " mikrofarad";
    if (!said.ends_with(unit))
        return std::nullopt;
    said.remove_suffix(unit.size());
    const auto powerOfTen = [](std::string_view factor) -> std::optional<int> {
        const std::optional<Decimal> f = spokenNumber(factor);
        if (!f || f->significand != 1)
            return std::nullopt;
        return f->exponent;
    };
    const std::size_t digits = said.find_first_not_of("0123456789");
    const std::optional<Decimal> mantissa = spokenNumber(said.substr(0, digits));
    if (!mantissa)
        return std::nullopt;
    if (digits == std::string_view::npos)
        return mantissa;
    const std::string_view rest = said.substr(digits);
    if (rest.starts_with("-sz")) { // -szer, -szor, -ször, then the factor
        const std::size_t blank = rest.find(' ');
        const std::optional<int> power =
            blank == std::string_view::npos ? std::nullopt : powerOfTen(rest.substr(blank));
        if (!power)
            return std::nullopt;
        return Decimal{mantissa->significand, mantissa->exponent + *power};
    }
    const std::string_view divided = " osztva ";
    const std::size_t hyphen = rest.rfind('-');
    if (!rest.starts_with(divided) || hyphen == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> power = powerOfTen(rest.substr(divided.size(), hyphen - divided.size()));
    if (!power)
        return std::nullopt;
    return Decimal{mantissa->significand, mantissa->exponent - *power};
}

// Each example as it is heard, worked out from its own words: the code
// spelled, the arithmetic, the value. The arithmetic must come to the value,
// and both to what the code means by the rule m * 10^(4 - d) microfarads.
TEST(ChartContent, SpokenExamplesHoldTrueArithmetic)
{
    const std::vector<std::string> lines = chartLines();
    for (const ChartExample &example : referenceChart.examples) {
        SCOPED_TRACE(std::string(example.code));
        const std::string spelled = spelledCode(example.code) + ", ";
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&](const std::string &l) { return l.starts_with(spelled); });
        ASSERT_NE(line, lines.end()) << "the example is not said";
        EXPECT_LE(std::count(line->begin(), line->end(), ' ') + 1, 12) << *line;
        const std::string_view said = std::string_view(*line).substr(spelled.size());
        const std::size_t comma = said.find(", ");
        ASSERT_NE(comma, std::string_view::npos) << *line;
        const std::optional<Decimal> worked = spokenArithmetic(said.substr(0, comma));
        const std::optional<Decimal> value = spokenValue(said.substr(comma + 2));
        ASSERT_TRUE(worked) << "arithmetic not read back: " << *line;
        ASSERT_TRUE(value) << "value not read back: " << *line;
        const int m = (example.code[1] - '0') * 10 + (example.code[2] - '0');
        const Decimal byTheRule = normalized(m, 4 - (example.code[3] - '0'));
        EXPECT_EQ(*worked, byTheRule) << *line;
        EXPECT_EQ(*value, byTheRule) << *line;
    }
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
