/*
 * Reads the separator from a temporary locale object made for the name.
 */
#include "decimal_separator.h"
#include "decimal_separator_platform.h"

#include <langinfo.h>
#include <locale.h>

std::string decimalSeparatorOf(const std::string &localeName)
{
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), locale_t{});
    if (!locale)
        return ".";
    // Copied into a string before freelocale, because the returned pointer may not outlive the
    // locale.
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator.empty() ? "." : separator;
}

// setlocale(LC_ALL, "") with nothing set is the C locale
std::string defaultDecimalSeparator()
{
    return ".";
}
