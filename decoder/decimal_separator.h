#pragma once

#include <optional>
#include <string>

// The locale name that setlocale(LC_ALL, "") would take for numbers: the first
// non-empty of LC_ALL, LC_NUMERIC and LANG; "C" when all are unset or empty.
// Null pointers count as unset.
std::string numericLocaleName(const char *lcAll, const char *lcNumeric, const char *lang);

// The one precedence for the locale of numbers: the process's LC_ALL, then
// its LC_NUMERIC, then the defaults' LC_NUMERIC, then the defaults' LANG.
// The defaults are the process's own LANG at start, and the system's
// settings once it announces new ones. Empty when none names a locale; null
// pointers and empty strings count as unset.
std::optional<std::string> namedNumericLocale(const char *lcAll, const char *lcNumeric, const char *defaultNumeric,
                                              const char *defaultLang);

// The decimal separator once the system's settings are `systemNumeric` and
// `systemLang` (its LC_NUMERIC and LANG, either empty), under the process's
// own LC_ALL and LC_NUMERIC, which still win.
std::string systemDecimalSeparator(const std::string &systemNumeric, const std::string &systemLang);

// The decimal separator of the named locale (a POSIX name such as hu_HU.UTF-8),
// from the system's locale data, without touching the process's global
// locale. "." for C and POSIX, and when the locale is unknown or gives none.
std::string decimalSeparatorOf(const std::string &localeName);

// The separator when the environment names no locale: the C locale's on
// POSIX systems, the user's own regional setting on Windows.
std::string defaultDecimalSeparator();

// decimalSeparatorOf the name the environment gives now; when it names none,
// "." on POSIX systems and the user's regional setting on Windows. Cheap
// enough to call again whenever the system announces a change of its settings.
std::string environmentDecimalSeparator();
