#include "decimal_separator.h"

#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

std::string numericLocaleName(const char *lcAll, const char *lcNumeric, const char *lang)
{
    for (const char *name : {lcAll, lcNumeric, lang}) {
        if (name && *name)
            return name;
    }
    return "C";
}

std::string decimalSeparatorOf(const std::string &localeName)
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t{});
    if (!locale)
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator.empty() ? "." : separator;
}

std::string environmentDecimalSeparator()
{
    return decimalSeparatorOf(
        numericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}
