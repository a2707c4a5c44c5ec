#pragma once

#include <string>

// The separator when the environment names no locale: the C locale's on
// POSIX systems, the user's own regional setting on Windows.
std::string defaultDecimalSeparator();

// A POSIX locale name as the BCP 47 tag Windows uses: hu_HU.UTF-8 and
// hu_HU@euro are hu-HU. Empty when the name holds anything but letters,
// digits, '_' and '-' before its codeset.
std::string bcp47LocaleName(const std::string &posixName);
