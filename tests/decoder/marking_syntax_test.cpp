/*
 * Checks how a text is read as a marking: readMarking gives the first fault and the row named,
 * readVoltageLetter maps one character to its row, and markingProblem words the trouble in
 * Hungarian or returns nothing. Positions count characters from 1, not bytes, which is why the
 * UTF-8 helpers are tested here as well. A text that is not valid UTF-8 is reported as such, with
 * no characters counted and no position.
 */
#include "marking_syntax.h"

#include <gtest/gtest.h>

#include "marking_tables.h"

namespace {

// The one rule paste and the command line share: how far a text is a
// marking, where it first is not, and the row its letter names.
TEST(ReadMarking, FirstFaultAndLength)
{
    // The length covers the whole text, even beyond a fault, and position is 0 when there is none.
    // "A4" with a full-width 5 is five bytes but three characters, with the fault at 3. "A475x"
    // has no fault and length 5, so a caller that wants a full marking must check the length as
    // well.
    const struct {
        const char *name;
        std::string_view text;
        std::size_t characters;
        MarkingFault fault;
        int position;
        std::string_view character;
        // Stays filled in when the fault comes later: "A075" fails at its second character but
        // still names row A.
        char voltage = 0; // the row's letter, 0 for none
    } cases[] = {
        {"a marking", "A475", 4, MarkingFault::none, 0, "", 'A'},
        {"its start", "e1", 2, MarkingFault::none, 0, "", 'e'},
        {"nothing", "", 0, MarkingFault::none, 0, ""},
        {"a letter in the case the table lacks", "a475", 4, MarkingFault::none, 0, "", 'A'},
        {"e and E stay two rows", "E475", 4, MarkingFault::none, 0, "", 'E'},
        {"a letter of no row", "b475", 4, MarkingFault::notVoltageLetter, 1, "b"},
        {"a letter of two bytes", "É475", 4, MarkingFault::notVoltageLetter, 1, "É"},
        {"0 cannot be first", "A075", 4, MarkingFault::digitNotAccepted, 2, "0", 'A'},
        {"0 may be second and fourth", "A100", 4, MarkingFault::none, 0, "", 'A'},
        {"a letter where a digit goes", "A4x5", 4, MarkingFault::notDigit, 3, "x", 'A'},
        {"a full-width digit", "A4\xef\xbc\x95", 3, MarkingFault::notDigit, 3, "\xef\xbc\x95", 'A'},
        {"a fault past the fourth is not looked at", "A475x", 5, MarkingFault::none, 0, "", 'A'},
        {"a stray byte", "A4\x80", 0, MarkingFault::notUtf8, 0, ""},
        {"an overlong slash", "A\xc0\xaf", 0, MarkingFault::notUtf8, 0, ""},
        {"a surrogate", "A\xed\xa0\x80", 0, MarkingFault::notUtf8, 0, ""},
        {"cut short", "A4\xc3", 0, MarkingFault::notUtf8, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MarkingReading r = readMarking(c.text);
        EXPECT_EQ(r.characters, c.characters);
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.position, c.position);
        EXPECT_EQ(r.character, c.character);
        EXPECT_EQ(r.voltage ? r.voltage->letter : 0, c.voltage);
    }
}

// A letter with one meaning is read in either case; e (2,5V) and E (25V)
// are two rows; nothing else names one.
TEST(ReadVoltageLetter, EitherCaseButForEAndE)
{
    // Takes a whole code point, so a character from beyond ASCII must not be narrowed to char
    // before the comparison.
    const struct {
        char32_t typed;
        char letter; // 0: none
    } cases[] = {
        {U'A', 'A'},       {U'a', 'A'}, {U'g', 'G'}, {U'j', 'J'}, {U'c', 'C'}, {U'd', 'D'},
        {U'v', 'V'},       {U'h', 'H'}, {U'H', 'H'}, {U'e', 'e'}, {U'E', 'E'}, {U'b', 0},
        {U'B', 0},         {U'1', 0},   {U' ', 0},   {U'\0', 0},  {U'á', 0},   {U'\u0410', 0}, // Cyrillic A
        {U'a' + 0x100, 0}, // not 'a' once cut to a byte
    };
    for (const auto &c : cases) {
        const TVoltageCode *row = readVoltageLetter(c.typed);
        // A null row is compared as 0, the table's sign for no row; the cast makes a failure print
        // the code point's number.
        EXPECT_EQ(row ? row->letter : 0, c.letter) << static_cast<std::uint32_t>(c.typed);
    }
}

// What the window's paste and the command line say of a text that is no
// marking.
TEST(MarkingProblem, NamesTheFaultAndWhereItIs)
{
    // Hidden characters are reported ahead of a wrong length: a zero-width space makes "A475" five
    // characters long, yet the message names the space. A combining accent belongs to the
    // character before it, so the one after the 4 is reported at position 2; of two accents only
    // the first is named. Control characters appear escaped, as \x1B. Literals are split after a
    // \x escape because it would take the following 5 as another hex digit.
    const struct {
        std::string_view text;
        const char *problem;
    } cases[] = {
        {"b475", "az 1. karakter („b”) nem feszültségbetű; ezek lehetnek: e G J A C D E V H"},
        {"É475", "az 1. karakter („É”) nem feszültségbetű; ezek lehetnek: e G J A C D E V H"},
        {"A075", "a 2. karakter nem lehet 0, csak 1–9"},
        {"A4x5", "a 3. karakter („x”) nem számjegy"},
        {"A47E", "a 4. karakter („E”) nem számjegy"},
        {"A4\x1b"
         "5",
         "a 3. karakter („\\x1B”) nem számjegy"},
        {"A4 5", "a 3. karakter („ ”) nem számjegy"},
        {"A47", "a jelölés 4 karakteres, ez 3 karakter"},
        {"A4755", "a jelölés 4 karakteres, ez 5 karakter"},
        {"", "a jelölés 4 karakteres, ez 0 karakter"},
        {"A4\xff"
         "5",
         "nem érvényes UTF-8 szöveg"},
        {"A4\xc0\xb5"
         "5",
         "nem érvényes UTF-8 szöveg"},
        // what the eye does not see, named before the characters are counted
        {"A\u200B475", "a jelölésben láthatatlan karakter van (U+200B, nulla szélességű szóköz); törölje"},
        {"A47\u00AD", "a jelölésben láthatatlan karakter van (U+00AD, feltételes elválasztójel); törölje"},
        {"A4\u0301"
         "75",
         "a 2. karakter („4\u0301”) ékezetes: kombinált ékezet (U+0301) áll rajta; a jelölésben nincs ékezet"},
        {"A\u0301\u0308"
         "475",
         "az 1. karakter („A\u0301\u0308”) ékezetes: kombinált ékezet (U+0301) áll rajta; a jelölésben nincs ékezet"},
        {"\u0301"
         "475",
         "az 1. karakter („\u0301”) ékezetes: kombinált ékezet (U+0301) áll rajta; a jelölésben nincs ékezet"},
        {"A4\uFFFD"
         "5",
         "a jelölésben csereszimbólum (U+FFFD) áll: a szöveg egy része nem volt olvasható"},
        // a letter that only looks like one of the table's
        {"\u0410"
         "475",
         "az 1. karakter („\u0410”, U+0410) cirill betű, nem a latin A; a feszültségbetűk latin betűk: e G J A C D E V "
         "H"},
        {"\u0435"
         "475",
         "az 1. karakter („\u0435”, U+0435) cirill betű, nem a latin e; a feszültségbetűk latin betűk: e G J A C D E V "
         "H"},
        {"\u0397"
         "475",
         "az 1. karakter („\u0397”, U+0397) görög betű, nem a latin H; a feszültségbetűk latin betűk: e G J A C D E V "
         "H"},
        {"\uFF21"
         "475",
         "az 1. karakter („\uFF21”, U+FF21) teljes szélességű betű, nem a latin A; a feszültségbetűk latin betűk: e G "
         "J A C D E V H"},
        {"\u0412"
         "475",
         "az 1. karakter („\u0412”) nem feszültségbetű; ezek lehetnek: e G J A C D E V H"}, // В: B is no row
        // digits of another width or script
        {"A4\uFF15"
         "5",
         "a 3. karakter („\uFF15”, U+FF15) teljes szélességű számjegy; írja 0–9 számjeggyel: 5"},
        {"A\u0664"
         "75",
         "a 2. karakter („\u0664”, U+0664) más írás számjegye; írja 0–9 számjeggyel: 4"},
    };
    // A text wrongly accepted shows up as "none" beside the expected message.
    for (const auto &c : cases)
        EXPECT_EQ(markingProblem(c.text).value_or("none"), c.problem) << c.text;
    // Letters in either case and both e and E pass. Success is nullopt, not an empty message.
    for (const std::string_view marking : {"A475", "a475", "e109", "E990", "h101"})
        EXPECT_EQ(markingProblem(marking), std::nullopt) << marking;
}

TEST(ReadMarking, MarkingOrItsStart)
{
    // Three conditions at once: at least one character, at most four, and no fault. "" and "A4755"
    // have no fault and are turned down by their length alone, "A4 " by its space.
    EXPECT_TRUE(readMarking("A475").isMarkingOrStart());
    EXPECT_TRUE(readMarking("A4").isMarkingOrStart());
    EXPECT_FALSE(readMarking("").isMarkingOrStart());
    EXPECT_FALSE(readMarking("A4755").isMarkingOrStart());
    EXPECT_FALSE(readMarking("A4 ").isMarkingOrStart());
}

TEST(Utf8, ValidThroughout)
{
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8("4,7 µF \U0001d11e"));
    // A lone 0xB5 is µ in Latin-1, but in UTF-8 it is a continuation byte with no lead byte before
    // it. The literal is split because F is a hex digit too.
    EXPECT_FALSE(
        isValidUtf8("4,7 \xb5"
                    "F"));
    // 0xC2 opens a sequence of two bytes and the text ends before the second.
    EXPECT_FALSE(isValidUtf8("4,7 \xc2"));
}

// Each length's payload bits, at an offset, up to the last code point.
TEST(Utf8, SequenceLengthAndCodePoint)
{
    // The leading x makes the offset count: a helper that read from the start would find length 1
    // and 'x' throughout. For é the bytes C3 A9 carry the bits 3 and 0x29, and 3 * 64 + 0x29 is
    // 0xE9.
    const struct {
        std::string_view text;
        std::size_t length;
        char32_t codePoint;
    } cases[] = {
        {"xA", 1, U'A'},
        {"x\xc3\xa9", 2, U'\u00e9'},
        {"x\xe2\x80\xaf", 3, U'\u202f'},
        {"x\xf0\x9d\x84\x9e", 4, U'\U0001d11e'},
        {"x\xf4\x8f\xbf\xbf", 4, U'\U0010ffff'},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.substr(1));
        EXPECT_EQ(utf8SequenceLengthAt(c.text, 1), c.length);
        EXPECT_EQ(utf8CodePointAt(c.text, 1, c.length), c.codePoint);
    }
}

} // namespace
