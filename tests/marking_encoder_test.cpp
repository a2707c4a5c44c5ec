/*
 * Checks the way from a typed capacitance to a three-digit marking code and back. A request is
 * parsed into an exact decimal, a significand and a power of ten in picofarads, with an optional
 * voltage row; that decimal is then turned into digits, into its nearest neighbours or into
 * display text. The refusal table covers input that must give a message instead. The round trip
 * joins the steps by feeding the decoder's own value lines back through the parser.
 */
#include "marking_encoder.h"

#include <string>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"
#include "value_line.h"

namespace {

struct FormCase {
    const char *text;
    // Trailing zeros move into the exponent: 220u is "22" with exponent 7, and 4.700 uF is "47"
    // with 5, the same as 4.7uF.
    const char *significand;
    int exponent; // of a picofarad
    // Power of ten of the unit as typed, apart from the value: 4.7uF and 0.0000047F are both 47 *
    // 10^5 pF, but carry 6 and 12 here.
    int unitExponent;
    char voltage; // 0: none given
};

TEST(ParseEncodeRequest, TheFormsPeopleWrite)
{
    // A unit letter between digits stands for the decimal point, so 4n7F is 47 * 10^2 pF. The
    // letter e is 2.5 V and E is 25 V, so the case of a voltage letter must survive parsing.
    const FormCase cases[] = {
        {"4.7uF", "47", 5, 6, 0},
        {"4,7 µF", "47", 5, 6, 0},
        {"4,7 \u03BCF", "47", 5, 6, 0},
        {"4u7", "47", 5, 6, 0},
        {"4n7F", "47", 2, 3, 0},
        {"220u", "22", 7, 6, 0},
        {"1nF", "1", 3, 3, 0},
        {"100 pF", "1", 2, 0, 0},
        {"100pf", "1", 2, 0, 0},
        {"1mF", "1", 9, 9, 0},
        {"0.0000047F", "47", 5, 12, 0},
        {"47uf", "47", 6, 6, 0},
        {"47UF", "47", 6, 6, 0},
        {"4.700 uF", "47", 5, 6, 0},
        {"47uF 16V", "47", 6, 6, 'C'},
        {"47uF 16 V", "47", 6, 6, 'C'},
        {"  47uF\t6,3V ", "47", 6, 6, 'J'},
        {"47uF 6.3V", "47", 6, 6, 'J'},
        {"47uF 2.5V", "47", 6, 6, 'e'},
        {"47uF 2,5v", "47", 6, 6, 'e'},
        {"47uF 25V", "47", 6, 6, 'E'},
        {"47uF 10.0V", "47", 6, 6, 'A'},
        {"47uF A", "47", 6, 6, 'A'},
        {"47uF e", "47", 6, 6, 'e'},
        {"47uF E", "47", 6, 6, 'E'},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(c.text);
        EncodeRequest request;
        const auto problem = parseEncodeRequest(c.text, request);
        ASSERT_FALSE(problem) << *problem;
        EXPECT_EQ(request.value.significand, c.significand);
        EXPECT_EQ(request.value.exponent, c.exponent);
        EXPECT_EQ(request.value.unitExponent, c.unitExponent);
        if (c.voltage) {
            ASSERT_NE(request.voltage, nullptr);
            EXPECT_EQ(request.voltage->letter, c.voltage);
        } else {
            EXPECT_EQ(request.voltage, nullptr);
        }
    }
}

struct ErrorCase {
    const char *text;
    const char *message;
};

TEST(ParseEncodeRequest, RefusesWhatIsNotAValueOrAVoltage)
{
    // Each message is only a fragment to be found in the full text. Case decides twice: 47UF
    // parses, but 4.7MF is refused, and so is the voltage letter a although A is known.
    const ErrorCase cases[] = {
        {"", "üres"},
        {"47", "hiányzik a mértékegység"},
        {"47 V", "hiányzik a mértékegység"},
        {"4.7MF", "„M” nem mértékegység"},
        {"uF", "nem számmal kezdődik"},
        {"-4.7uF", "nem számmal kezdődik"},
        {"0uF", "nem lehet nulla"},
        {"4.7uFx", "ismeretlen szöveg"},
        {"4.7kF", "hiányzik a mértékegység"},
        {"47uF 12V", "nincs kódbetű"},
        {"47uF a", "nincs kódbetű"},
        {"47uF 16V x", "nincs kódbetű"},
        {"1234567890123456789012345678901234567890123uF", "túl sok számjegy"},
    };
    for (const ErrorCase &c : cases) {
        EncodeRequest request;
        const auto problem = parseEncodeRequest(c.text, request);
        ASSERT_TRUE(problem) << c.text;
        EXPECT_NE(problem->find(c.message), std::string::npos) << c.text << ": " << *problem;
    }
}

ExactCapacitance parsed(const char *text)
{
    // ASSERT macros return void and cannot stand in a function with a result, so a failed parse is
    // recorded and the test runs on.
    EncodeRequest request;
    EXPECT_FALSE(parseEncodeRequest(text, request)) << text;
    return request.value;
}

TEST(DigitsFor, OnlyTwoSignificantDigitsInRange)
{
    // Digits m and d mean m * 10^(4 - d) uF. A lone digit is padded to two: 1nF is 10 * 10^-4 uF,
    // hence 108.
    const std::pair<const char *, const char *> expressible[] = {
        {"4.7uF", "475"}, {"1nF", "108"},  {"100pF", "109"}, {"990mF", "990"},
        {"1uF", "105"},   {"1000uF", "102"}, {"0.47uF", "476"}, {"0.0000047F", "475"},
    };
    for (const auto &[text, digits] : expressible) {
        const auto found = digitsFor(parsed(text));
        ASSERT_TRUE(found) << text;
        EXPECT_EQ(found->text(), digits) << text;
    }
    // Refused for a third significant digit, or for lying outside 100 pF (109) to 990 mF (990).
    for (const char *text : {"4.75uF", "90pF", "10pF", "991mF", "1F", "101pF"})
        EXPECT_FALSE(digitsFor(parsed(text))) << text;
}

TEST(NearestMarkings, BelowAndAboveAcrossDecadesAndEnds)
{
    // A null means no marking exists on that side.
    const struct {
        const char *text;
        const char *below;
        const char *above;
    } cases[] = {
        {"4.75uF", "475", "485"},
        {"995uF", "993", "102"}, // 990 µF and 1000 µF
        {"50pF", nullptr, "109"},
        {"2F", "990", nullptr},
        {"101pF", "109", "119"},
    };
    for (const auto &c : cases) {
        const NearestMarkings nearest = nearestMarkings(parsed(c.text));
        EXPECT_EQ(nearest.below ? nearest.below->text() : "", c.below ? c.below : "") << c.text;
        EXPECT_EQ(nearest.above ? nearest.above->text() : "", c.above ? c.above : "") << c.text;
    }
}

TEST(Describe, ShowsTheValueAsMeant)
{
    // The typed unit is kept, while the decimal separator comes from the argument, not from the
    // input.
    EXPECT_EQ(describe(parsed("4.7uF"), ","), "4,7 uF");
    EXPECT_EQ(describe(parsed("4.75uF"), ","), "4,75 uF");
    EXPECT_EQ(describe(parsed("0.0000047F"), ","), "0,0000047 F");
    EXPECT_EQ(describe(parsed("100 pF"), "."), "100 pF");
    EXPECT_EQ(describe(parsed("2F"), ","), "2 F");
}

// Decode every marking, read its printed value and voltage back as a request,
// and get the same marking.
TEST(RoundTrip, EveryMarkingComesBackFromItsValueLine)
{
    int checked = 0;
    for (const TVoltageCode &row : VoltageCodes) {
        // Starting at 1 keeps each value unique: 05 with 4 would be 5 uF, the same as 50 with 5.
        for (int first = 1; first <= 9; ++first) {
            for (int second = 0; second <= 9; ++second) {
                for (int d = 0; d <= 9; ++d) {
                    const TCodeEntry entry = enteredCode(row, first, second, d);
                    const std::string line = BuildValueLine(entry.Capacitance, entry.VoltageText, "", ",");
                    // "Érték: 4,70 uF  10V" or "Érték: 1,00 mF = 1000,00 uF  10V"
                    std::string value = line.substr(line.find(' ') + 1);
                    // Look for " = " first: cutting only at the double blank would leave both
                    // values in the request.
                    value = value.substr(0, value.find(" = ") != std::string::npos ? value.find(" = ")
                                                                                    : value.find("  "));
                    const std::string request = value + std::string(entry.VoltageText);
                    EncodeRequest parsedRequest;
                    const auto problem = parseEncodeRequest(request, parsedRequest);
                    ASSERT_FALSE(problem) << request << ": " << *problem;
                    // Compares addresses, so the parser must hand out the table's own row.
                    ASSERT_EQ(parsedRequest.voltage, &row) << request;
                    const auto digits = digitsFor(parsedRequest.value);
                    ASSERT_TRUE(digits) << request;
                    EXPECT_EQ(std::string(1, row.letter) + digits->text(), entry.CodeText) << request;
                    EXPECT_TRUE(decodesTo(row, *digits, parsedRequest.value)) << request;
                    ++checked;
                }
            }
        }
    }
    // Nine rows of 9 * 10 * 10 codes; an empty table would otherwise pass unnoticed.
    EXPECT_EQ(checked, 8100);
}

TEST(DecodesTo, RejectsAnotherValue)
{
    const TVoltageCode &row = *findVoltageCode('A');
    // 475 is 4.7 uF and 476 is 0.47 uF: equal significands must still differ by exponent.
    EXPECT_TRUE(decodesTo(row, {4, 7, 5}, parsed("4.7uF")));
    EXPECT_FALSE(decodesTo(row, {4, 7, 5}, parsed("4.8uF")));
    EXPECT_FALSE(decodesTo(row, {4, 7, 6}, parsed("4.7uF")));
    EXPECT_FALSE(decodesTo(row, {4, 7, 5}, parsed("4.7nF")));
}

} // namespace
