/*
 * Tests the way from a typed request such as "4,7uF 10V" to the markings that fit it.
 * parseEncodeRequest turns the text into an exact decimal value and an optional voltage row, or
 * returns a Hungarian message saying what is wrong; describe writes such a value back in the unit
 * that was typed. answerEncodeRequest takes the same text to markings, or to a reason and the
 * nearest markings. The last tests cover how user text is quoted in messages. The cases sit in
 * tables, and the number format is passed in, so the results do not hang on the machine's locale.
 */
#include "capacitance_request.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marking_tables.h"
#include "quoted_text.h"

namespace {

// as hu_HU writes numbers on Linux
const NumberFormat hungarian{",", "."};

// One accepted text and the parts it must be split into. The value is significand * 10^exponent
// pF, with trailing zeros moved out of the significand: 220u is 22 * 10^7 pF, not 220 * 10^6.
struct FormCase {
    const char *text;
    const char *significand;
    int exponent; // of a picofarad
    // The power of ten of the typed unit in picofarads: 0 for pF, 3 for nF, 6 for uF, 9 for mF, 12
    // for F. It is kept apart from the value, so 4.7uF and 0.0000047F share 47 * 10^5 and differ
    // here alone.
    int unitExponent;
    char voltage; // 0: none given
};

// Case is loose in places and strict in others. 47UF and 100pf pass, and a or h stand for A and H,
// but e and E are two voltages, 2.5V and 25V, so they must stay apart. A unit letter may also take
// the place of the decimal separator, as in 4u7, and V may do so in 6V3.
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
        {"4.7000 uF", "47", 5, 6, 0},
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
        {"47uF a", "47", 6, 6, 'A'},
        {"47uF h", "47", 6, 6, 'H'},
        {".1uF", "1", 5, 6, 0},
        {",47 uF", "47", 4, 6, 0},
        {".100uF", "1", 5, 6, 0},
        {"+4.7uF", "47", 5, 6, 0},
        {"+.47uF +16V", "47", 4, 6, 'C'},
        // leading zeros do not count towards the 40 digits, after the separator either
        {"0,00000000000000000000000000000000000000000047uF", "47", -38, 6, 0},
        {"000000000000000000000000000000000000000000047 uF", "47", 6, 6, 0},
        // shop forms with one meaning
        {"220uF/16V", "22", 7, 6, 'C'},
        {"220uF / 16V", "22", 7, 6, 'C'},
        {"4.7uF10V", "47", 5, 6, 'A'},
        {"4.7uF,10V", "47", 5, 6, 'A'},
        {"4,7uF, 10V", "47", 5, 6, 'A'},
        {"4u7/16", "47", 5, 6, 'C'},
        {"4u7/C", "47", 5, 6, 'C'},
        {"100nF/50V", "1", 5, 3, 'H'},
        {"4.7F10V", "47", 11, 12, 'A'},
    };
    for (const FormCase &c : cases) {
        // Adds the input to each failure reported in this round of the loop; it ends with the
        // round.
        SCOPED_TRACE(c.text);
        // A fresh request for each case, so a voltage left by the one before cannot make a check
        // pass.
        EncodeRequest request;
        const auto problem = parseEncodeRequest(c.text, hungarian, request);
        // gtest evaluates what is streamed only when the check fails, so *problem is not read from
        // an empty optional.
        EXPECT_FALSE(problem) << *problem;
        if (problem)
            continue;
        EXPECT_EQ(request.value.significand, c.significand);
        EXPECT_EQ(request.value.exponent, c.exponent);
        EXPECT_EQ(request.value.unitExponent, c.unitExponent);
        if (c.voltage) {
            // A missing voltage is compared as 0 and reported as a mismatch; reading the letter
            // through a null pointer would stop the whole run.
            EXPECT_EQ(request.voltage ? request.voltage->letter : 0, c.voltage);
        } else {
            // A request without a voltage must leave the pointer null, as no row may be assumed
            // for it.
            EXPECT_EQ(request.voltage, nullptr);
        }
    }
}

// One refused text and a piece its message must contain, chosen to pin down the fault that was
// named rather than the full wording.
struct ErrorCase {
    const char *text;
    const char *message;
};

// Refusing is not enough here: each text must be refused for its own fault, often with a corrected
// spelling built from what was typed, as 470 MMFD leads to 470pF. Some cases are near twins of
// accepted ones. 4.7uF10V passes because the F closes the unit, while in 4.7u16V the digits after
// u could belong to the capacitance, as they do in 4u7. Likewise 1mF passes and 4.7MF does not,
// since M is not read as m.
TEST(ParseEncodeRequest, RefusesWhatIsNotAValueOrAVoltage)
{
    const ErrorCase cases[] = {
        {"", "üres"},
        {"\u00A0\u2009", "üres"},
        {"47", "hiányzik a mértékegység"},
        {"47 V", "hiányzik a mértékegység"},
        {"4.7MF", "„M” nem mértékegység"},
        {"uF", "nem számmal kezdődik"},
        {"-4.7uF", "a kapacitás nem lehet negatív"},
        {"+uF", "nem számmal kezdődik"},
        {".", "nem számmal kezdődik"},
        {".47.5uF", "a szám („.47.5”) nem olvasható"},
        {"4.7 e-6 F", "a kitevős alak („4.7 e-6”) nem használható"},
        {"10V 4.7uF", "elöl a feszültség („10V”) áll: előbb a kapacitás jön, aztán a feszültség; írja „4.7uF 10V”"},
        {"16 v 47 uF", "írja „47 uF 16 v” alakban"},
        {"4.7mfd", "a(z) „mfd” régi jelölés, mikrofaradot jelent; írja 4.7uF alakban"},
        {"4.7µfd", "a(z) „µfd” régi jelölés, mikrofaradot jelent"},
        {"4,7 uFd 16V", "a(z) „uFd” régi jelölés, mikrofaradot jelent; írja 4,7uF alakban"},
        {"470 MMFD", "a(z) „MMFD” régi jelölés, pikofaradot jelent; írja 470pF alakban"},
        {"\uFF14\uFF17uF", "a számjegyek („\uFF14\uFF17”) nem 0–9 közöttiek"},
        {"\u0664\u0667uF", "a számjegyek („\u0664\u0667”) nem 0–9 közöttiek"},
        {"4\uFF17uF", "a számjegyek („4\uFF17”) nem 0–9 közöttiek"},
        {"47uF \uFF11\uFF16V",
         "a számjegyek („\uFF11\uFF16”) nem 0–9 közöttiek; írja a számot 0–9 számjegyekkel, például 16V"},
        {"0uF", "nem lehet nulla"},
        {"4.7uFx", "ismeretlen szöveg"},
        // each fault by its name
        {"4.7kF", "a(z) „k” (kilo) előtag itt nem használható; a kapacitás mértékegysége pF, nF, uF, µF, mF vagy F"},
        {"4.7 GF 16V", "a(z) „G” (giga) előtag itt nem használható"},
        {"4.7fF", "a(z) „f” (femto) előtag itt nem használható"},
        {"4,7\u338C", "a(z) „\u338C” egyetlen összevont jel; írja betűkkel: 4,7µF"},
        {"100\u338A 16V", "a(z) „\u338A” egyetlen összevont jel; írja betűkkel: 100pF"},
        {"4.7 u F", "a mértékegységben szóköz áll („u F”); írja egybe: 4.7uF"},
        {"4,7 µ F 16V", "a mértékegységben szóköz áll („µ F”); írja egybe: 4,7µF"},
        {"4.7x10^-6", "a tízhatványos alak („4.7x10^-6”) nem használható; írja mértékegységgel"},
        {"4.7 × 10\u207B\u2076 F", "a tízhatványos alak („4.7 × 10\u207B\u2076”) nem használható"},
        {"4.7*10^-6F", "a tízhatványos alak („4.7*10^-6”)"},
        {"\u22124,7uF", "a kapacitás nem lehet negatív"},
        {"\u20134.7uF 16V", "a kapacitás nem lehet negatív"},
        {"47uF 16.V", "a számban („16.”) a(z) „.” után nincs számjegy; például 16V vagy 6,3V"},
        {"4,7\u200BuF", "a kérésben láthatatlan karakter van (U+200B, nulla szélességű szóköz); törölje"},
        {"4u716V", "nem egyértelmű, hol kezdődik a feszültség: hiányzik előle a szóköz; például 4u7 16V"},
        {"4.7u16V", "nem egyértelmű, hol kezdődik a feszültség: hiányzik előle a szóköz; írja „4.7u 16V” alakban"},
        {"4.7u16V\x1b", "írja „4.7u 16V\\x1B” alakban"}, // the rest echoed, never raw
        {"220uF/", "a(z) „/” után hiányzik a feszültség; például 47uF/16V"},
        {"220uF/x", "a feszültséghez („x”) nincs kódbetű"},
        {"47uF \u0421",
         "a feszültség betűje („\u0421”, U+0421) cirill betű, nem a latin C; a feszültségbetűk latin betűk"},
        {"47uF \uFF21", "a feszültség betűje („\uFF21”, U+FF21) teljes szélességű betű, nem a latin A"},
        {"4.7e-6F", "a kitevős alak („4.7e-6”) nem használható"},
        {"4.7E+3 nF", "a kitevős alak („4.7E+3”)"},
        {"47uF 12V", "nincs kódbetű"},
        {"47uF 6V", "nincs kódbetű"},
        {"47uF 6V3V", "nincs kódbetű"},
        {"47uF b", "nincs kódbetű"},
        {"47uF 16V x", "nincs kódbetű"},
        {"1234567890123456789012345678901234567890123uF", "túl sok számjegy"},
    };
    for (const ErrorCase &c : cases) {
        EncodeRequest request;
        const auto problem = parseEncodeRequest(c.text, hungarian, request);
        EXPECT_TRUE(problem) << c.text;
        // EXPECT_TRUE lets the test go on after a failure, so this guard keeps the next check from
        // reading an empty optional.
        if (!problem)
            continue;
        // Searches for the piece anywhere in the message, so the wording around it may change
        // without breaking the case.
        EXPECT_NE(problem->find(c.message), std::string::npos) << c.text << ": " << *problem;
    }
}

// How locales write numbers, as the C library or Windows gives them.
const NumberFormat english{".", ","};
// The decimal separator comes first, then the one that groups thousands. Both are strings, because
// separators such as U+202F take several bytes in UTF-8.
const NumberFormat french{",", "\u202F"};
const NumberFormat swiss{".", "\u2019"};
const NumberFormat pashto{"\u066B", "\u066C"};
// Under this format 1,000,000 pF is refused, yet 2,200.5 uF passes because a decimal follows the
// group, and 1 000 µF passes because spaces group under every format tried.
const NumberFormat cLocale{".", ""};
// Groups by a no-break space where the format above named hungarian uses a full stop. People still
// type the full stop, so 2.200,5 uF and 2.200.000 pF must be read under both.
const NumberFormat windowsHungarian{",", "\u00A0"};

// Like FormCase, but with the number format for each case and without the unit. The text is a
// std::string so that long runs of zeros can be built in the table.
struct LocaleFormCase {
    const char *why;
    // A reference, so the format must outlive the table; those used here are constants at
    // namespace scope.
    const NumberFormat &format;
    std::string text;
    std::string significand;
    int exponent;
    char voltage = 0;
};

// A separator is taken as grouping or decimal when the rest of the number leaves one reading. In
// 1,000.5pF the full stop after the group settles it, giving 10005 * 10^-1 pF. In 0.015uF the
// leading zero rules out a group, and so do the four digits in front of 1234.567 pF. Zeros that
// carry no value do not use up the digit limit, whether they lead or end a fraction.
TEST(ParseEncodeRequest, NumbersAsTheLocaleGroupsThem)
{
    const LocaleFormCase cases[] = {
        {"grouping then decimal, en_US", english, "1,000.5pF", "10005", -1},
        {"grouping then decimal, hu_HU", hungarian, "2.200,5 uF", "22005", 5},
        {"the other separator before the decimal one, Windows' hu-HU", windowsHungarian, "2.200,5 uF", "22005", 5},
        {"the same, twice", windowsHungarian, "1.000.000,0 pF", "1", 6},
        {"grouped as the C library groups hu_HU, under Windows' hu-HU", windowsHungarian, "2.200.000 pF", "22", 5},
        {"the same under French, grouped by U+202F", french, "4.700.000 pF", "47", 5},
        {"the other separator before the decimal one, C", cLocale, "2,200.5 uF", "22005", 5},
        {"a leading decimal separator of the locale's own", pashto, "\u066B47uF", "47", 4},
        {"grouping twice, hu_HU", hungarian, "1.000.000 pF", "1", 6},
        {"grouping twice, en_US", english, "1,000,000 pF", "1", 6},
        {"a space groups anywhere", cLocale, "1 000 µF", "1", 9},
        {"a narrow no-break space groups", english, "1\u202F000\u202F000 pF", "1", 6},
        {"a no-break space groups", windowsHungarian, "4\u00A0700 pF", "47", 2},
        {"spaces, then a decimal", french, "1 000,5 uF", "10005", 5},
        {"the locale's apostrophe, de_CH", swiss, "2\u2019200 uF", "22", 8},
        {"a typed apostrophe for it", swiss, "1'000'000.5 pF", "10000005", -1},
        {"the locale's own decimal separator", pashto, "4\u066B70 uF", "47", 5},
        {"the locale's own grouping and decimal", pashto, "2\u066C200\u066B5 uF", "22005", 5},
        {"its own decimal before three digits is no grouping", pashto, "2\u066B200 uF", "22", 5},
        {"a leading zero: a decimal", hungarian, "0.015uF", "15", 3},
        {"four decimals: a decimal", hungarian, "2.2000uF", "22", 5},
        {"four digits before: a decimal", english, "1234.567 pF", "1234567", -3},
        {"its own decimal in the voltage", pashto, "47uF 6\u066B3V", "47", 6, 'J'},
        {"38 leading zeros", hungarian, std::string(38, '0') + "47uF", "47", 6},
        {"100 leading zeros", hungarian, std::string(100, '0') + "47uF", "47", 6},
        {"100 trailing zeros of a fraction", hungarian, "4.7" + std::string(100, '0') + "uF", "47", 5},
        {"zeros around the voltage", hungarian, "47uF " + std::string(40, '0') + "16," + std::string(40, '0') + "V",
         "47", 6, 'C'},
        {"40 digits after 0,", hungarian, "0,00" + std::string(37, '1') + "2uF", std::string(37, '1') + "2", -34},
    };
    for (const LocaleFormCase &c : cases) {
        SCOPED_TRACE(c.why);
        EncodeRequest request;
        const auto problem = parseEncodeRequest(c.text, c.format, request);
        EXPECT_FALSE(problem) << *problem;
        if (problem)
            continue;
        EXPECT_EQ(request.value.significand, c.significand);
        // Decimals count against the unit: the last case has 40 of them in uF, so its exponent is
        // 6 - 40 = -34.
        EXPECT_EQ(request.value.exponent, c.exponent);
        EXPECT_EQ(request.voltage ? request.voltage->letter : 0, c.voltage);
    }
}

// Like ErrorCase, with a format for each case and a note that names the case when it fails.
struct LocaleErrorCase {
    const char *why;
    const NumberFormat &format;
    std::string text;
    const char *message;
};

// The main rule is that one separator before exactly three digits is not guessed at. 2,200 uF
// could be 2.2 or 2200, a thousandfold apart, so it is refused even where the locale has the comma
// as its decimal sign, and the message offers both spellings. Groups that are not three digits
// long, mixed separators and a separator with no digit after it are refused as unreadable or
// incomplete.
TEST(ParseEncodeRequest, NumbersThatMayMeanTwoThingsOrNothingAreRefusedForWhatIsWrong)
{
    const LocaleErrorCase cases[] = {
        {"comma before three digits, hu_HU", hungarian, "2,200 uF",
         "a(z) „2,200” kétféleképpen érthető: a(z) „,” tizedesjel (2,2) vagy ezreselválasztó (2200); írja 2,2 vagy "
         "2200 alakban"},
        {"full stop before three digits, hu_HU", hungarian, "2.200 µF",
         "„.” tizedesjel (2.2) vagy ezreselválasztó (2200)"},
        {"comma before three digits, en_US", english, "2,200 uF", "kétféleképpen érthető"},
        {"full stop before three digits, en_US", english, "2.200uF", "kétféleképpen érthető"},
        {"no grouping in the locale", cLocale, "1,000uF", "„,” tizedesjel (1) vagy ezreselválasztó (1000)"},
        {"in the voltage", hungarian, "47uF 6,300V", "„6,300” kétféleképpen érthető"},
        {"decimal separator and nothing after", hungarian, "5.uF", "a számban („5.”) a(z) „.” után nincs számjegy"},
        {"decimal separator before the unit", hungarian, "100.pF", "„.” után nincs számjegy"},
        {"decimal separator before V", hungarian, "47uF 50.V", "„50.”) a(z) „.” után nincs számjegy"},
        {"two decimal separators", hungarian, "4,7.0uF", "a szám („4,7.0”) nem olvasható"},
        {"en_US grouping under hu_HU", hungarian, "1,000.5pF", "a szám („1,000.5”) nem olvasható"},
        {"hu_HU grouping under en_US", english, "1.000.000 pF", "a szám („1.000.000”) nem olvasható"},
        {"grouping in a locale without", cLocale, "1,000,000 pF", "nem olvasható"},
        {"a group of two", hungarian, "1.00.000 pF", "nem olvasható"},
        {"a space before digits that are not a group", cLocale, "12 34uF", "a szám („12 34”) nem olvasható"},
        {"a space after four digits", cLocale, "1000 000 pF", "a szám („1000 000”) nem olvasható"},
        {"an apostrophe where the locale groups by none", english, "2'200 uF", "a szám („2'200”) nem olvasható"},
        {"an underscore", cLocale, "4_700pF", "a szám („4_700”) nem olvasható"},
        {"grouping after a leading zero", hungarian, "0.000.001 pF", "nem olvasható"},
        {"grouping after the decimal separator", english, "1.000,000 pF", "nem olvasható"},
        {"one separator may mean two, Windows' hu-HU", windowsHungarian, "2.200 uF", "kétféleképpen érthető"},
        {"the decimal separator twice", windowsHungarian, "1.000,000,5 pF", "nem olvasható"},
        {"groups of two before the decimal", windowsHungarian, "1.00.000,5 pF", "nem olvasható"},
        {"a leading comma where it is a grouping", english, ",47uF",
         "a szám („,47”) nem kezdődhet ezzel: „,”; írja 0,47"},
        {"41 digits that count", hungarian, "1" + std::string(39, '0') + "1uF", "túl sok számjegy"},
        {"41 digits that count after leading zeros", hungarian,
         "0," + std::string(40, '0') + std::string(41, '4') + "uF", "túl sok számjegy"},
    };
    for (const LocaleErrorCase &c : cases) {
        SCOPED_TRACE(c.why);
        EncodeRequest request;
        // Uses the case's own format, since the same text can pass under one and fail under
        // another: 1.000.000 pF is a million under hungarian and unreadable under english.
        const auto problem = parseEncodeRequest(c.text, c.format, request);
        EXPECT_TRUE(problem);
        if (!problem)
            continue;
        EXPECT_NE(problem->find(c.message), std::string::npos) << *problem;
        // These texts do carry a unit. A parser that gave up at the odd separator might blame a
        // missing one, which would send the user after the wrong fault.
        EXPECT_EQ(problem->find("hiányzik a mértékegység"), std::string::npos) << *problem;
    }
}

// Shortcut for texts known to parse under the hungarian format. A refusal is recorded as a
// failure, but the function still returns whatever value the request holds, and the voltage is
// dropped.
ExactCapacitance parsed(const char *text)
{
    EncodeRequest request;
    EXPECT_FALSE(parseEncodeRequest(text, hungarian, request)) << text;
    return request.value;
}

// The number of decimals is unitExponent less exponent: 4.7uF is 47 * 10^5 with unit 6, so one
// decimal, and 0.0000047F has the same value with unit 12, so seven. When the difference is
// negative zeros are appended, as for 100 pF, held as 1 * 10^2. The separator comes from the
// caller, whatever was typed.
TEST(Describe, ShowsTheValueAsMeantWithTheCallersSeparator)
{
    EXPECT_EQ(describe(parsed("4.7uF"), ","), "4,7 uF");
    EXPECT_EQ(describe(parsed("4.75uF"), ","), "4,75 uF");
    EXPECT_EQ(describe(parsed("4.75uF"), "."), "4.75 uF");
    EXPECT_EQ(describe(parsed("0.0000047F"), ","), "0,0000047 F");
    EXPECT_EQ(describe(parsed("100 pF"), "."), "100 pF");
    EXPECT_EQ(describe(parsed("2F"), ","), "2 F");
}

// A marking is a voltage letter, two digits of value and a digit for the power of ten, so 4,7 uF
// at 10V is A475. Without a voltage, a value that fits gives one marking for each voltage, while
// the nearest ones are shown with … in place of the letter.
TEST(AnswerEncodeRequest, TheMarkingsOrWhyNoneAndTheNearest)
{
    // 4,75 uF needs three digits and falls between two markings, so both are offered. 99 pF and 1F
    // lie beyond the ends of the range and have one neighbour each. The literal with \xff is split
    // in two because a hex escape takes in every hex digit that follows, so the 7 would become
    // part of it.
    const struct {
        const char *request;
        std::vector<std::string> markings;
        const char *reason;
        std::vector<std::string> nearest;
    } cases[] = {
        {"4,7uF 10V", {"A475"}, "", {}},
        {"4.7uF a", {"A475"}, "", {}},
        {"0,47uF", {"e476", "G476", "J476", "A476", "C476", "D476", "E476", "V476", "H476"}, "", {}},
        {"4,75 uF",
         {},
         "4,75 uF nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között); a legközelebbiek: "
         "…475 (4,7 uF) és …485 (4,8 uF)",
         {"…475", "…485"}},
        {"4,71uF A",
         {},
         "4,71 uF nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között); a legközelebbiek: A475 "
         "(4,7 uF) és A485 (4,8 uF)",
         {"A475", "A485"}},
        {"99 pF", {}, "; a legközelebbi: …109 (100 pF)", {"…109"}},
        {"1F", {}, "; a legközelebbi: …990 (0,99 F)", {"…990"}},
        {"47", {}, "hiányzik a mértékegység (pF, nF, uF, µF, mF vagy F)", {}},
        {"4\xff"
         "7uF",
         {},
         "nem érvényes UTF-8 szöveg",
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.request);
        const EncodeAnswer answer = answerEncodeRequest(c.request, hungarian);
        EXPECT_EQ(answer.markings, c.markings);
        if (c.markings.empty())
            EXPECT_TRUE(answer.reason.ends_with(c.reason)) << answer.reason;
        else
            EXPECT_EQ(answer.reason, "");
        // Checked for successes and unreadable requests too, where the list must stay empty: a
        // marking that fits needs no neighbours, and 47 without a unit has no value to be near.
        EXPECT_EQ(answer.nearest, c.nearest);
    }
}

TEST(QuotedText, SafeForATerminal)
{
    // The last three cases test the cut. The limit counts characters, not bytes: after quotedLimit
    // - 1 letters the first É still fits although it takes two bytes, and the second is replaced
    // by the … sign. A text of exactly quotedLimit characters gets no such sign.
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
        {"\u2027\u061B\u00AC", "„\u2027\u061B\u00AC”"},    // their neighbours print
        // what shows nothing: the format characters and the default-ignorable ones
        {"A\u200B475\u00AD", "„A\\u200B475\\u00AD”"},
        {"\u200C\u200D\u2060\u2064\u206F\u034F\u180E", "„\\u200C\\u200D\\u2060\\u2064\\u206F\\u034F\\u180E”"},
        {"\uFE0F\u3164\uFFA0\uFFF9\u0600\u06DD", "„\\uFE0F\\u3164\\uFFA0\\uFFF9\\u0600\\u06DD”"},
        {"\U000E0041\U000E0001\U0001D173\U000110BD", "„\\U000E0041\\U000E0001\\U0001D173\\U000110BD”"},
        {"\u00AC\u200A\u2010\uFE10\U000E1000", "„\u00AC\u200A\u2010\uFE10\U000E1000”"}, // next to them, print
        {"\u00A0É\u00A1\u202F", "„\u00A0É\u00A1\u202F”"},                               // printable, kept
        {std::string(quotedLimit, 'x'), "„" + std::string(quotedLimit, 'x') + "”"},
        {std::string(quotedLimit + 1, 'x'), "„" + std::string(quotedLimit, 'x') + "…”"},
        {std::string(quotedLimit - 1, 'x') + "ÉÉ", "„" + std::string(quotedLimit - 1, 'x') + "É…”"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quotedText(c.text), c.shown);
}

// A reason names the invisible character it found, so that a text that
// looks right shows why it is not.
TEST(QuotedText, InvisibleCharacterNamed)
{
    // U+2064 is reported by its number alone, so a character without a name is still found. A
    // broken byte in front must not end the search, as the case with \xff shows. The no-break
    // space and the hyphen in the last case are not reported.
    const struct {
        std::string text;
        const char *named; // "" for none
    } cases[] = {
        {"A\u200B475", "U+200B, nulla szélességű szóköz"},
        {"47\u00ADuF", "U+00AD, feltételes elválasztójel"},
        {"A475\u2060", "U+2060, szókapcsoló"},
        {"\uFEFFA475", "U+FEFF, bájtsorrendjel (nulla szélességű nem törő szóköz)"},
        {"A\uFE0F", "U+FE0F, változatválasztó"},
        {"A\U000E0041", "U+E0041, címkekarakter"},
        {"A\u2064", "U+2064"},
        {"\xff\u200D", "U+200D, nulla szélességű összekötő"}, // after a byte that is no character
        {"A475\u00A0\u2010", ""},
    };
    // No finding becomes an empty text here, so a missed character shows up as a plain mismatch
    // and the optional is not read while empty.
    for (const auto &c : cases)
        EXPECT_EQ(invisibleCharacterIn(c.text).value_or(""), c.named) << c.text;
}

} // namespace
