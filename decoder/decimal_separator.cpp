#include "decimal_separator.h"

#include <cstdlib>

#include "decimal_separator_platform.h"

std::string numericLocaleName(const char *lcAll, const char *lcNumeric, const char *lang)
{
    for (const char *name : {lcAll, lcNumeric, lang}) {
        if (name && *name)
            return name;
    }
    return "C";
}

std::string bcp47LocaleName(const std::string &posixName)
{
    std::string name;
    for (const char c : posixName) {
        if (c == '.' || c == '@')
            break;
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
    const char *lcAll = std::getenv("LC_ALL");
    const char *lcNumeric = std::getenv("LC_NUMERIC");
    const char *lang = std::getenv("LANG");
    for (const char *name : {lcAll, lcNumeric, lang}) {
        if (name && *name)
            return decimalSeparatorOf(numericLocaleName(lcAll, lcNumeric, lang));
    }
    return defaultDecimalSeparator();
}
