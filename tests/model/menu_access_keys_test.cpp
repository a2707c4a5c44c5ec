/*
 * Checks which character of a menu caption becomes its access key, as a byte position for each
 * caption of one menu level, and how that position is then marked with an ampersand.
 */
#include "menu_access_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char *name;
    std::vector<MenuCaption> level; // a separator has "-"
    std::vector<std::size_t> expected;
};

constexpr std::size_t none = noAccessKey;

TEST(AccessKeys, PositionsFollowTheFirstFreeLetterOrDigit)
{
    // Positions count bytes: in "ÉA" the É takes two, so A is at 2. With E taken by the first
    // caption, "E   /25V/" passes three blanks and a slash to its 2, at 5.
    const KeyCase cases[] = {
        {"taken letter falls through to a digit", {{"e   /2,5V/"}, {"E   /25V/"}}, {0, 5}},
        {"case is ignored", {{"abc"}, {"ABD"}}, {0, 1}},
        {"accented letters do not qualify", {{"Ü1"}, {"ÉA"}}, {2, 2}},
        {"separators take nothing", {{"Törlés"}, {"-", true}, {"Kilépés"}}, {0, none, 0}},
        {"no key left", {{"1"}, {"1"}, {"/ /"}}, {0, none, none}},
        {"digits", {{"1.karakter"}, {"2.karakter"}}, {0, 0}},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(accessKeyPositions(c.level), c.expected);
    }
}

TEST(AccessKeys, MarkedCaptionDoublesLiteralAmpersands)
{
    EXPECT_EQ(withMnemonic("E   /25V/", 5), "E   /&25V/");
    EXPECT_EQ(withMnemonic("A&B", 2), "A&&&B");
    EXPECT_EQ(withMnemonic("A&B", none), "A&&B");
    EXPECT_EQ(withMnemonic("Törlés", 0), "&Törlés");
}

} // namespace
