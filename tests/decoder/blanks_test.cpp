/*
 * Tests the trimming of Unicode white space, the measuring of a blank at a byte position, the
 * recognition of a blank by its first bytes, and the replacement of blanks by plain spaces. The
 * texts are UTF-8, so a blank can be several bytes long.
 */
#include "blanks.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Blanks, UnicodeWhiteSpaceAroundTextAndNothingElse)
{
    EXPECT_EQ(trimmedBlanks(" \t\u00A0A4 75\u2009\u202F\r\n"), "A4 75");
    EXPECT_EQ(trimmedBlanks("A475\u2003"), "A475") << "an em space, as web pages put it";
    EXPECT_EQ(trimmedBlanks("\u3000\u205F\u1680\u0085A475\u2028\u2029\u200A"), "A475");
    EXPECT_EQ(trimmedBlanks("\u00A0"), "");
    const struct {
        const char *why;
        std::string text;
    } kept[] = {
        {"a lone lead byte", "A\xC2"},
        {"half a thin space", "A4\xE2\x80"},
        {"a zero-width space, which is no White_Space", "A475\u200B"},
        {"a zero-width no-break space", "\uFEFFA475"},
        {"an em dash, which starts as the spaces do", "A475\u2014"},
    };
    for (const auto &c : kept)
        EXPECT_EQ(trimmedBlanks(c.text), c.text) << c.why;

    // Walks the table itself, so a blank added there is tested too.
    for (const std::string_view blank : blanks) {
        EXPECT_EQ(blankLengthAt(std::string("A") + std::string(blank) + "B", 1), blank.size());
        // U+2003 is the bytes E2 80 83, so E2, E2 80 and the whole must each count as the start of
        // a blank.
        for (std::size_t length = 1; length <= blank.size(); ++length)
            EXPECT_TRUE(startsBlank(blank.substr(0, length))) << blank.substr(0, length);
    }
    EXPECT_EQ(blankLengthAt("A", 1), 0u) << "past the end";
    EXPECT_FALSE(startsBlank(""));
    EXPECT_FALSE(startsBlank("\xE2\x80\x94")) << "an em dash starts as a thin space does";
    EXPECT_FALSE(startsBlank("  ")) << "two blanks are not one";

    EXPECT_EQ(withPlainSpaces("4,7\u00A0µF\u202F10\u2003V"), "4,7 µF 10 V");
}

} // namespace
