/*
 * Checks how a typed capacitance, with or without a voltage, becomes an EncodeRequest, and how
 * text is trimmed and quoted for messages. parseEncodeRequest fills a request passed by reference
 * and returns a problem text when it refuses, so the tests look at the result before the request.
 * The value is held as decimal digits and powers of ten counted from a picofarad, and parsed()
 * hands such values on to the describe test. The last test feeds raw bytes to the blank and
 * quoting helpers, broken UTF-8 included.
 */
#include "encode_request.h"

#include <string>

#include <gtest/gtest.h>

#include "marking_tables.h"
#include "text_safety.h"

namespace {

struct FormCase {
    const char *text;
    // Digits without trailing zeros, which move into the exponent: 220u is 22 × 10^7 pF, and 4.700
    // uF gives the same 47 as 4.7uF.
    const char *significand;
    int exponent; // of a picofarad
    // Power of ten of the unit as typed: 0 for pF, 3 for nF, 6 for uF, 9 for mF, 12 for F. The
    // value does not depend on it: 4.7uF and 0.0000047F are both 47 × 10^5 pF and differ only
    // here.
    int unitExponent;
    char voltage; // 0: none given
};

TEST(ParseEncodeRequest, TheFormsPeopleWrite)
{
    const FormCase cases[] = {
        {"4.7uF", "47", 5, 6, 0},
        {"4,7 µF", "47", 5, 6, 0},
        {"4,7 \u03BCF", "47", 5, 6, 0},
        {"4,7\u00A0µF", "47", 5, 6, 0},
        {"4u7", "47", 5, 6, 0},
        {"4n7F", "47", 2, 3, 0},
        {"220u", "22", 7, 6, 0},
        {"1nF", "1", 3, 3, 0},
        {"100 pF", "1", 2, 0, 0},
        {"100pf", "1", 2, 0, 0},
        {"1mF", "1", 9, 9, 0},
        {"0.0000047F", "47", 5, 12, 0},
        {"0.015uF", "15", 3, 6, 0},
        {"47uf", "47", 6, 6, 0},
        {"47UF", "47", 6, 6, 0},
        {"4.700 uF", "47", 5, 6, 0},
        {"47uF 16V", "47", 6, 6, 'C'},
        {"47uF 16 V", "47", 6, 6, 'C'},
        {"47uF\u202F16\u2009V", "47", 6, 6, 'C'},
        {"  47uF\t6,3V ", "47", 6, 6, 'J'},
        {"47uF 6.3V", "47", 6, 6, 'J'},
        {"47uF 6V3", "47", 6, 6, 'J'},
        {"47uF 2.5V", "47", 6, 6, 'e'},
        {"47uF 2,5v", "47", 6, 6, 'e'},
        {"47uF 2v5", "47", 6, 6, 'e'},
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
        // The message is streamed only on failure, so the optional is dereferenced only when it
        // holds a text.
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
    // A part of the refusal; the test searches for it instead of comparing the whole text.
    const char *message;
};

TEST(ParseEncodeRequest, RefusesWhatIsNotAValueOrAVoltage)
{
    const ErrorCase cases[] = {
        {"", "üres"},
        {"\u00A0\u2009", "üres"},
        {"47", "hiányzik a mértékegység"},
        {"47 V", "hiányzik a mértékegység"},
        {"4.7MF", "„M” nem mértékegység"},
        {"uF", "nem számmal kezdődik"},
        {"-4.7uF", "nem számmal kezdődik"},
        {"0uF", "nem lehet nulla"},
        {"4.7uFx", "ismeretlen szöveg"},
        {"4.7kF", "hiányzik a mértékegység"},
        {"4.7e-6F", "a kitevős alak („4.7e-6”) nem használható"},
        {"4.7E+3 nF", "a kitevős alak („4.7E+3”)"},
        {"47uF 12V", "nincs kódbetű"},
        {"47uF 6V", "nincs kódbetű"},
        {"47uF 6V3V", "nincs kódbetű"},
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

// Uses EXPECT, as ASSERT needs a function that returns void; a refused text therefore still
// returns whatever value the request holds.
ExactCapacitance parsed(const char *text)
{
    EncodeRequest request;
    EXPECT_FALSE(parseEncodeRequest(text, request)) << text;
    return request.value;
}

TEST(Describe, ShowsTheValueAsMeantWithTheCallersSeparator)
{
    EXPECT_EQ(describe(parsed("4.7uF"), ","), "4,7 uF");
    EXPECT_EQ(describe(parsed("4.75uF"), ","), "4,75 uF");
    EXPECT_EQ(describe(parsed("4.75uF"), "."), "4.75 uF");
    // The unit typed is kept, not the handiest one: 47 × 10^5 pF shown in farads needs 12 - 5 = 7
    // decimals.
    EXPECT_EQ(describe(parsed("0.0000047F"), ","), "0,0000047 F");
    EXPECT_EQ(describe(parsed("100 pF"), "."), "100 pF");
    EXPECT_EQ(describe(parsed("2F"), ","), "2 F");
}

TEST(TextSafety, TrimsEveryBlankAndQuotesSafely)
{
    EXPECT_EQ(trimmedBlanks(" \t\u00A0A4 75\u2009\u202F\r\n"), "A4 75");
    EXPECT_EQ(trimmedBlanks("\u00A0"), "");
    EXPECT_EQ(trimmedBlanks("A\xC2"), "A\xC2") << "a lone lead byte is no blank";
    EXPECT_EQ(withPlainSpaces("4,7\u00A0µF\u202F10V"), "4,7 µF 10V");
    EXPECT_EQ(trimmedBlanks("A475\u2009\u00A0 \u202F"), "A475");
    EXPECT_EQ(trimmedBlanks("A4\xE2\x80"), "A4\xE2\x80") << "half a thin space is no blank";
    for (const std::string_view blank : blanks) {
        // Starts at length 1 because the empty text must not count as the start of a blank; the
        // last length is the whole blank, which must.
        for (std::size_t length = 1; length <= blank.size(); ++length)
            EXPECT_TRUE(startsBlank(blank.substr(0, length))) << blank.substr(0, length);
    }
    EXPECT_FALSE(startsBlank(""));
    EXPECT_FALSE(startsBlank("\xE2\x80\x94")) << "an em dash starts as a thin space does";
    EXPECT_FALSE(startsBlank("  ")) << "two blanks are not one";

    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"A475", "„A475”"},
        {"\x1b[31m", "„\\x1B[31m”"},
        {"\x7f\xff", "„\\x7F\\xFF”"},
        {"\u009B\u0085", "„\\u009B\\u0085”"},
        {"\u202A\u202E\u2066\u2069\uFEFF", "„\\u202A\\u202E\\u2066\\u2069\\uFEFF”"},
        {"\u200E\u200F\u061C", "„\\u200E\\u200F\\u061C”"}, // the bidirectional marks
        {"\u2028\u2029", "„\\u2028\\u2029”"},              // line and paragraph separators
        {"\u200D\u2027\u061B", "„\u200D\u2027\u061B”"},    // their neighbours print
        {"\u00A0É\u00A1\u202F", "„\u00A0É\u00A1\u202F”"},  // printable, kept
        {std::string(quotedLimit, 'x'), "„" + std::string(quotedLimit, 'x') + "”"},
        {std::string(quotedLimit + 1, 'x'), "„" + std::string(quotedLimit, 'x') + "…”"},
        {std::string(quotedLimit - 1, 'x') + "ÉÉ", "„" + std::string(quotedLimit - 1, 'x') + "É…”"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quotedText(c.text), c.shown);
}

} // namespace
