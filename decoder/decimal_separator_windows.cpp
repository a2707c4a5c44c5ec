#include "decimal_separator.h"
#include "decimal_separator_platform.h"

#include <windows.h>

namespace {

std::string separatorOf(const wchar_t *locale, LCTYPE flags)
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(locale, LOCALE_SDECIMAL | flags, separator, 8) <= 1)
        return ".";
    char bytes[32] = {};
    if (WideCharToMultiByte(CP_UTF8, 0, separator, -1, bytes, sizeof bytes, nullptr, nullptr) <= 1)
        return ".";
    return bytes;
}

} // namespace

std::string decimalSeparatorOf(const std::string &localeName)
{
    if (localeName == "C" || localeName == "POSIX" || localeName.rfind("C.", 0) == 0)
        return ".";
    const std::string tag = bcp47LocaleName(localeName);
    const std::wstring name(tag.begin(), tag.end()); // ASCII only
    if (name.empty() || !IsValidLocaleName(name.c_str()))
        return ".";
    // the named locale's own data, as on POSIX systems; the user's changes
    // to their own locale belong to the default below
    return separatorOf(name.c_str(), LOCALE_NOUSEROVERRIDE);
}

std::string defaultDecimalSeparator()
{
    return separatorOf(LOCALE_NAME_USER_DEFAULT, 0);
}
