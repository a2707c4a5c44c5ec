/*
 * Checks the way from environment variables to a decimal separator: which variable names the
 * locale, how that name becomes a tag, and what separator the locale's data holds. The name tests
 * work on plain strings and need nothing installed. Tests that depend on locale data skip
 * themselves under WASI and otherwise need the Hungarian or Pashto locale present. The last tests
 * change the real environment through a guard object that puts it back.
 */
#include "decimal_separator.h"
#include "decimal_separator_platform.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *lcAll;
    const char *lcNumeric;
    const char *lang;
    const char *expected;
};

TEST(NumericLocaleName, FirstNonEmptyOfLcAllLcNumericLang)
{
    // An empty string counts as unset, just like null, and the search moves on to the next
    // variable. With nothing left the answer is "C", not an empty name.
    const NameCase cases[] = {
        {"hu_HU.UTF-8", "C", "en_US.UTF-8", "hu_HU.UTF-8"},
        {"", "de_DE.UTF-8", "hu_HU.UTF-8", "de_DE.UTF-8"},
        {nullptr, nullptr, "hu_HU.UTF-8", "hu_HU.UTF-8"},
        {"", "", "", "C"},
        {nullptr, nullptr, nullptr, "C"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(numericLocaleName(c.lcAll, c.lcNumeric, c.lang), c.expected);
}

// At start the defaults are the process's LANG; after a notice, the system's
// LC_NUMERIC and LANG, under the process's own LC_ALL and LC_NUMERIC.
TEST(NamedNumericLocale, ProcessFirstThenTheDefaults)
{
    // Unlike numericLocaleName, this one reports nullopt when nothing is named, so a caller can
    // tell that apart from an explicit "C". Empty and null are again both passed over, among the
    // defaults too.
    const struct {
        const char *name;
        const char *lcAll, *lcNumeric, *defaultNumeric, *defaultLang;
        std::optional<std::string> expected;
    } cases[] = {
        {"the process's LC_ALL first", "C", "hu_HU.UTF-8", "hu_HU.UTF-8", "hu_HU.UTF-8", "C"},
        {"the process's LC_NUMERIC over the system's", nullptr, "C", "hu_HU.UTF-8", "hu_HU.UTF-8", "C"},
        {"the process's LC_NUMERIC over the system's LANG", "", "C", "", "hu_HU.UTF-8", "C"},
        {"the system's LC_NUMERIC over its LANG", nullptr, nullptr, "hu_HU.UTF-8", "C.UTF-8", "hu_HU.UTF-8"},
        {"the system's LANG last", nullptr, "", "", "hu_HU.UTF-8", "hu_HU.UTF-8"},
        {"nothing named", "", nullptr, "", nullptr, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namedNumericLocale(c.lcAll, c.lcNumeric, c.defaultNumeric, c.defaultLang), c.expected) << c.name;
}

// Windows looks locales up by these tags
TEST(Bcp47LocaleName, DropsCodesetAndModifierAndRefusesOddNames)
{
    // An empty tag means the name was refused. In the accepted ones the underscore turns into a
    // hyphen and the part from '.' or '@' on is dropped.
    const std::pair<const char *, const char *> cases[] = {
        {"hu_HU.UTF-8", "hu-HU"},
        {"hu_HU@euro", "hu-HU"},
        {"de_AT.ISO-8859-1@euro", "de-AT"},
        {"hu", "hu"},
        {"hu-HU", "hu-HU"},
        {"../../etc/passwd", ""},
        {"hu HU", ""},
        {"hu\\HU", ""},
    };
    for (const auto &[posix, tag] : cases)
        EXPECT_EQ(bcp47LocaleName(posix), tag) << posix;
}

TEST(DecimalSeparatorOf, ReadsTheLocaleData)
{
#ifdef __wasi__
    GTEST_SKIP() << "WASI's C library has no locale data; the page takes the browser's separator";
#endif
    EXPECT_EQ(decimalSeparatorOf("C"), ".");
    EXPECT_EQ(decimalSeparatorOf("C.UTF-8"), ".");
    EXPECT_EQ(decimalSeparatorOf("POSIX"), ".");
    EXPECT_EQ(decimalSeparatorOf("hu_HU.UTF-8"), ",") << "test locale missing (LOCPATH)";
    // A locale that does not exist gives the point, as does a name that is really a path.
    EXPECT_EQ(decimalSeparatorOf("xx_NOWHERE.UTF-8"), ".");
    EXPECT_EQ(decimalSeparatorOf("../../etc/passwd"), ".");
}

TEST(DecimalSeparatorOf, KeepsASeparatorOfTwoBytes)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine's locale data has no separator of two bytes";
#endif
#ifdef __wasi__
    GTEST_SKIP() << "WASI's C library has no locale data; the page takes the browser's separator";
#endif
    // U+066B takes two bytes in UTF-8, so the separator has to travel as a string; a single char
    // would cut it in half.
    EXPECT_EQ(decimalSeparatorOf("ps_AF.UTF-8"), "\u066B");
}

TEST(DecimalSeparatorOf, LeavesTheGlobalLocaleAlone)
{
    // A null locale only queries. The result is copied because a later setlocale call may
    // overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    decimalSeparatorOf("hu_HU.UTF-8");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

// setenv and unsetenv; Windows has _putenv_s, where an empty value unsets.
void setVariable(const char *name, const char *value)
{
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    // Null means unset, while an empty string is set as an empty value here. The 1 lets setenv
    // overwrite what is there.
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// Remembers what each variable held before it was changed and restores it on destruction, so the
// tests that follow see the old environment even when an assertion ends this one early.
class Environment {
public:
    void set(const char *name, const char *value)
    {
        const char *old = std::getenv(name);
        // The old value is copied before the change, as the pointer from getenv may not survive
        // it. nullopt records that the variable was not set at all.
        saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setVariable(name, value);
    }
    ~Environment()
    {
        // Goes backwards because a variable may be set twice. LC_NUMERIC is first saved with its
        // original value and then as unset; undoing in reverse ends with the original, forward
        // order would leave it unset.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            setVariable(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST(EnvironmentDecimalSeparator, FollowsTheEnvironmentWhenItChanges)
{
#ifdef __wasi__
    GTEST_SKIP() << "WASI's C library has no locale data; the page takes the browser's separator";
#endif
    Environment environment;
    // Both outrank LANG, so they must go first or LANG would have no effect.
    environment.set("LC_ALL", nullptr);
    environment.set("LC_NUMERIC", nullptr);
    environment.set("LANG", "hu_HU.UTF-8");
    EXPECT_EQ(environmentDecimalSeparator(), ",");
    // Each further variable outranks the one before, and the answer must change with it: a
    // separator remembered from the first call would fail here.
    environment.set("LC_NUMERIC", "C");
    EXPECT_EQ(environmentDecimalSeparator(), ".");
    environment.set("LC_ALL", "hu_HU.UTF-8");
    EXPECT_EQ(environmentDecimalSeparator(), ",");
}

TEST(EnvironmentDecimalSeparator, NamingNoLocaleGivesTheSystemDefault)
{
    Environment environment;
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        environment.set(name, nullptr);
#ifdef _WIN32
    // the user's own setting: Hungarian, as the Windows build runs its tests
    EXPECT_EQ(environmentDecimalSeparator(), ",");
#else
    EXPECT_EQ(environmentDecimalSeparator(), ".") << "the C locale";
#endif
}

} // namespace
