/*
 * Checks the way back from a capacitance to the digits of a marking: digitsFor where a marking
 * expresses the value exactly, nearestMarkings for the neighbours on either side. The expected
 * neighbours come from a search through all digit triples, which compares values as decimal
 * strings and so needs no floating point. The last test takes every triple of every voltage row to
 * its value and back, and compares the value line's number with the exact decimal.
 */
#include "marking_encoder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"
#include "value_line.h"

namespace {

// digits * 10^exponent pF written in the unit 10^unitExponent pF
ExactCapacitance value(const char *digits, int exponent, int unitExponent = 6)
{
    return exactCapacitance(digits, exponent, unitExponent);
}

TEST(ExactCapacitance, NormalisesAndPrintsExactly)
{
    // Leading zeros are dropped and trailing ones move into the exponent: 004700 * 10^3 becomes 47
    // * 10^5. Zero has no digits left, so its significand is empty.
    const ExactCapacitance v = value("004700", 3);
    EXPECT_EQ(v.significand, "47");
    EXPECT_EQ(v.exponent, 5);
    EXPECT_EQ(value("000", 3).significand, "");

    // The unit only moves the decimal point. 47 * 10^5 pF is 4.7 in units of 10^6 pF, 4700000 in
    // pF and 0.0000047 in units of 10^12 pF.
    const struct {
        ExactCapacitance v;
        int unitExponent;
        const char *text;
    } cases[] = {
        {value("47", 5), 6, "4.7"},    {value("47", 5), 12, "0.0000047"}, {value("1", 2), 0, "100"},
        {value("15", 3), 6, "0.015"},  {value("47", 5), 0, "4700000"},    {value("", 0), 6, "0"},
        {value("123", -2), 0, "1.23"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exactDecimal(c.v, c.unitExponent), c.text) << c.text;
}

TEST(DigitsFor, OnlyTwoSignificantDigitsInRange)
{
    // The last digit runs against the power of ten: it is 10 minus the exponent that goes with a
    // two-digit mantissa. 1 * 10^3 pF is first widened to 10 * 10^2, and 10 - 2 = 8 gives "108".
    // The unit a value is written in makes no difference.
    const std::pair<ExactCapacitance, const char *> expressible[] = {
        {value("47", 5), "475"},  {value("1", 3), "108"},     {value("1", 2), "109"},
        {value("99", 10), "990"}, {value("1", 6), "105"},     {value("1", 9), "102"},
        {value("47", 4), "476"},  {value("15", 3, 6), "157"}, {value("47", 5, 12), "475"},
    };
    for (const auto &[v, digits] : expressible) {
        const auto found = digitsFor(v);
        ASSERT_TRUE(found) << digits;
        EXPECT_EQ(found->text(), digits);
    }
    // 4,75 µF, 90 pF, 10 pF, 991 mF, 1 F, 101 pF
    for (const ExactCapacitance &v :
         {value("475", 4), value("9", 1), value("1", 1), value("991", 9), value("1", 12), value("101", 0)})
        EXPECT_FALSE(digitsFor(v)) << v.significand << "e" << v.exponent;
}

TEST(NearestMarkings, BelowAndAboveAcrossDecadesAndEnds)
{
    // A null means there is no marking on that side: 50 pF lies under the smallest, 100 pF, and 2
    // F above the largest, 990 mF. Between decades the mantissa wraps from 99 to 10, so 995 µF
    // sits between "993" and "102".
    const struct {
        ExactCapacitance v;
        const char *below;
        const char *above;
    } cases[] = {
        {value("475", 4), "475", "485"}, {value("995", 6), "993", "102"}, // 990 µF and 1000 µF
        {value("5", 1), nullptr, "109"}, {value("2", 12), "990", nullptr}, {value("101", 0), "109", "119"},
    };
    for (const auto &c : cases) {
        const NearestMarkings nearest = nearestMarkings(c.v);
        // A missing neighbour is compared as an empty text, so one expectation covers both
        // presence and digits.
        EXPECT_EQ(nearest.below ? nearest.below->text() : "", c.below ? c.below : "") << c.v.significand;
        EXPECT_EQ(nearest.above ? nearest.above->text() : "", c.above ? c.above : "") << c.v.significand;
    }
}

// -1, 0, 1 as a is below, equal to or above b: their digits in a unit small
// enough to make both whole numbers, compared as such.
int compareByValue(const ExactCapacitance &a, const ExactCapacitance &b)
{
    // The unit is no larger than either exponent and no larger than 1 pF, so neither text has a
    // decimal point. 1.23 pF and 2 pF are compared in hundredths, as "123" and "200".
    const int unit = std::min({a.exponent, b.exponent, 0});
    const std::string x = exactDecimal(a, unit), y = exactDecimal(b, unit);
    // Whole numbers without leading zeros: the longer one is the greater, and at equal length text
    // order is number order. Comparing the text alone would put "15000" above "100000".
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The nearest markings by a search through all of them: slow, but plainly right.
NearestMarkings nearestBySearch(const ExactCapacitance &value)
{
    NearestMarkings nearest;
    std::optional<ExactCapacitance> below, above;
    for (int d = ExponentDigits.first; d <= ExponentDigits.last; ++d) {
        for (int first = FirstDigits.first; first <= FirstDigits.last; ++first) {
            for (int second = SecondDigits.first; second <= SecondDigits.last; ++second) {
                const MarkingDigits digits{first, second, d};
                const ExactCapacitance candidate = digits.value();
                const int order = compareByValue(candidate, value);
                // Keeps the largest candidate below the value and the smallest above it. A
                // candidate equal to the value falls in neither branch, so a value that is itself
                // a marking gets the markings around it, not itself.
                if (order < 0 && (!below || compareByValue(candidate, *below) > 0)) {
                    below = candidate;
                    nearest.below = digits;
                } else if (order > 0 && (!above || compareByValue(candidate, *above) < 0)) {
                    above = candidate;
                    nearest.above = digits;
                }
            }
        }
    }
    return nearest;
}

// Every marking's value, the values just off it either way, and the ones
// between the decades and past both ends: the arithmetic finds what the
// search finds.
TEST(NearestMarkings, AsASearchThroughEveryMarkingFindsThem)
{
    std::size_t checked = 0;
    for (int exponent = -3; exponent <= 14; ++exponent) {
        for (int t = 1; t <= 100; ++t) {
            for (const char *rest : {"", "0", "01", "5", "99", "999999999999999999999"}) {
                // The extra digits shift the value slightly within its decade: for t = 47 they
                // give 47 itself, 4701 just above it and 4799 just under 48. With the 21 nines the
                // number no longer fits a 64-bit integer, so arithmetic on machine integers would
                // show up here.
                const ExactCapacitance v = value((std::to_string(t) + rest).c_str(), exponent);
                SCOPED_TRACE(v.significand + "e" + std::to_string(v.exponent));
                const NearestMarkings found = nearestMarkings(v), expected = nearestBySearch(v);
                // Presence is asserted first because the texts below dereference both sides after
                // testing only the found one.
                ASSERT_EQ(found.below.has_value(), expected.below.has_value());
                ASSERT_EQ(found.above.has_value(), expected.above.has_value());
                if (found.below) {
                    ASSERT_EQ(found.below->text(), expected.below->text());
                }
                if (found.above) {
                    ASSERT_EQ(found.above->text(), expected.above->text());
                }
                ++checked;
            }
        }
    }
    // 18 exponents, 100 leading numbers and 6 endings make 10800 cases; the bound catches a loop
    // that was cut down by mistake.
    EXPECT_GT(checked, 10000u);
    EXPECT_EQ(nearestMarkings(value("", 0)).above->text(), "109") << "zero: only a marking above";
    EXPECT_FALSE(nearestMarkings(value("", 0)).below);
}

// The two directions agree on every marking: the digits give back the exact
// value they stand for, and the value line shows that value, exactly, in the
// unit it chose.
TEST(TwoDirections, EveryMarkingsExactValueIsWhatItsValueLineShows)
{
    std::set<std::string> values;
    for (const TVoltageCode &row : VoltageCodes) {
        for (int first = FirstDigits.first; first <= FirstDigits.last; ++first) {
            for (int second = SecondDigits.first; second <= SecondDigits.last; ++second) {
                for (int d = ExponentDigits.first; d <= ExponentDigits.last; ++d) {
                    const MarkingDigits digits{first, second, d};
                    const ExactCapacitance exact = digits.value();
                    SCOPED_TRACE(std::string(1, row.letter) + digits.text());
                    // Getting the very same digits back requires that no other triple has this
                    // value, which the count at the end confirms.
                    const auto back = digitsFor(exact);
                    ASSERT_TRUE(back);
                    EXPECT_EQ(back->text(), digits.text());

                    const TCodeEntry entry = enteredCode(row, first, second, d);
                    const auto shown = shownValue(entry.Capacitance);
                    ASSERT_TRUE(shown);
                    // The units stand three decades apart, counted from pF at 0, so microfarad is
                    // 2 and gives 10^6 pF.
                    const int unitExponent = 3 * static_cast<int>(shown->unit);
                    // the largest unit in which the value is at least 1
                    EXPECT_GE(compareByValue(exact, value("1", unitExponent)), 0);
                    // Millifarad is the largest unit, so there is no next one that the value would
                    // have to stay under.
                    if (shown->unit != ValueUnit::millifarad) {
                        EXPECT_LT(compareByValue(exact, value("1", unitExponent + 3)), 0);
                    }
                    std::string decimal = exactDecimal(exact, unitExponent);
                    const std::size_t point = decimal.find('.');
                    // Two significant digits and a value of at least 1 leave few decimals, as in
                    // 4.7, so the two-decimal text involves no rounding and can be compared
                    // exactly.
                    ASSERT_LE(point == std::string::npos ? 0 : decimal.size() - point - 1, 2u) << decimal;
                    // Pads to two decimals: in "4.7" the point and what follows are 2 characters,
                    // so 3 - 2 = 1 zero is added. A whole number gets ".00".
                    decimal += point == std::string::npos ? ".00" : std::string(3 - (decimal.size() - point), '0');
                    EXPECT_EQ(FormatFixed2(shown->scaled, "."), decimal);
                    values.insert(exactDecimal(exact, 0));
                }
            }
        }
    }
    // no two digit triples stand for one value
    EXPECT_EQ(values.size(), 900u);
}

} // namespace
