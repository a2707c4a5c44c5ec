#include "decimal_separator.h"
#include "decimal_separator_platform.h"

#include <windows.h>

namespace {

// Windows names locales as BCP 47 tags: hu_HU.UTF-8 and hu_HU@euro are hu-HU.
std::wstring windowsLocaleName(const std::string &posixName)
{
    std::wstring name;
    for (const char c : posixName) {
        if (c == '.' || c == '@')
            break;
        // only letters, digits and separators: nothing else names a locale
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == '_' || c == '-')
            name += L'-';
        else if (plain)
            name += static_cast<wchar_t>(c);
        else
            return {};
    }
    return name;
}

std::string separatorOf(const wchar_t *locale)
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(locale, LOCALE_SDECIMAL, separator, 8) <= 1)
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
    const std::wstring name = windowsLocaleName(localeName);
    if (name.empty() || !IsValidLocaleName(name.c_str()))
        return ".";
    return separatorOf(name.c_str());
}

std::string defaultDecimalSeparator()
{
    return separatorOf(LOCALE_NAME_USER_DEFAULT);
}
