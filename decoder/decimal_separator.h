#pragma once

#include <string>

// The locale name that setlocale(LC_ALL, "") would take for numbers: the first
// non-empty of LC_ALL, LC_NUMERIC and LANG; "C" when all are unset or empty.
// Null pointers count as unset.
std::string numericLocaleName(const char *lcAll, const char *lcNumeric, const char *lang);

// The decimal separator of the named locale, from the C library's locale data,
// without touching the process's global locale. "." when the locale is unknown
// or gives none.
std::string decimalSeparatorOf(const std::string &localeName);

// decimalSeparatorOf the name the environment gives now; cheap enough to call
// again whenever the system announces a change of its regional settings.
std::string environmentDecimalSeparator();
