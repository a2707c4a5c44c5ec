/*
 * Chooses the locale name that governs numbers and has the platform's decimalSeparatorOf find its
 * separator. The callers share the precedence in namedNumericLocale and differ in the defaults
 * they pass and in the fallback when no name is found.
 */
#include "decimal_separator.h"

#include <cstdlib>

#include "decimal_separator_platform.h"

std::optional<std::string> namedNumericLocale(const char *lcAll, const char *lcNumeric, const char *defaultNumeric,
                                              const char *defaultLang)
{
    for (const char *name : {lcAll, lcNumeric, defaultNumeric, defaultLang}) {
        // The null test has to come first, since getenv returns null for an unset variable.
        if (name && *name)
            return name;
    }
    return std::nullopt;
}

std::string numericLocaleName(const char *lcAll, const char *lcNumeric, const char *lang)
{
    return namedNumericLocale(lcAll, lcNumeric, nullptr, lang).value_or("C");
}

std::string systemDecimalSeparator(const std::string &systemNumeric, const std::string &systemLang)
{
    return decimalSeparatorOf(
        namedNumericLocale(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), systemNumeric.c_str(), systemLang.c_str())
            .value_or("C"));
}

std::string bcp47LocaleName(const std::string &posixName)
{
    std::string name;
    for (const char c : posixName) {
        // The codeset and modifier are cut off here, so hu_HU.UTF-8 ends as hu-HU.
        if (c == '.' || c == '@')
            break;
        // Spelled-out ASCII ranges do not depend on the current locale, and the Windows caller
        // widens the result byte by byte, which is right for ASCII only.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '_' || c == '-')
            name += '-';
        else if (plain)
            name += c;
        else
            return {};
    }
    return name;
}

std::string environmentDecimalSeparator()
{
    if (const std::optional<std::string> name =
            namedNumericLocale(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), nullptr, std::getenv("LANG")))
        return decimalSeparatorOf(*name);
    return defaultDecimalSeparator();
}
