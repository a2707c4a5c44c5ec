#include "marking_syntax.h"

#include <gtest/gtest.h>

namespace {

// The one rule paste and the command line's check share: how far a text is
// a marking, and where it first is not.
TEST(ReadMarking, FirstFaultAndLength)
{
    const struct {
        const char *name;
        std::string_view text;
        std::size_t characters;
        MarkingFault fault;
        int position;
        std::string_view character;
    } cases[] = {
        {"a marking", "A475", 4, MarkingFault::none, 0, ""},
        {"its start", "e1", 2, MarkingFault::none, 0, ""},
        {"nothing", "", 0, MarkingFault::none, 0, ""},
        {"the letter's case counts", "a475", 4, MarkingFault::notVoltageLetter, 1, "a"},
        {"a letter of two bytes", "É475", 4, MarkingFault::notVoltageLetter, 1, "É"},
        {"0 cannot be first", "A075", 4, MarkingFault::digitNotAccepted, 2, "0"},
        {"0 may be second and fourth", "A100", 4, MarkingFault::none, 0, ""},
        {"a letter where a digit goes", "A4x5", 4, MarkingFault::notDigit, 3, "x"},
        {"a full-width digit", "A4\xef\xbc\x95", 3, MarkingFault::notDigit, 3, "\xef\xbc\x95"},
        {"a fault past the fourth is not looked at", "A475x", 5, MarkingFault::none, 0, ""},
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
    }
}

TEST(ReadMarking, MarkingOrItsStart)
{
    EXPECT_TRUE(readMarking("A475").isMarking());
    EXPECT_TRUE(readMarking("A475").isMarkingOrStart());
    EXPECT_TRUE(readMarking("A4").isMarkingOrStart());
    EXPECT_FALSE(readMarking("A4").isMarking());
    EXPECT_FALSE(readMarking("").isMarkingOrStart());
    EXPECT_FALSE(readMarking("A4755").isMarkingOrStart());
    EXPECT_FALSE(readMarking("A4 ").isMarkingOrStart());
}

// Each length's payload bits, at an offset, up to the last code point.
TEST(Utf8, SequenceLengthAndCodePoint)
{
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
