#pragma once

#include <string>

#include "decimal_separator.h"

// A POSIX locale name as the BCP 47 tag Windows uses: hu_HU.UTF-8 and
// hu_HU@euro are hu-HU. Empty when the name holds anything but letters,
// digits, '_' and '-' before its codeset.
std::string bcp47LocaleName(const std::string &posixName);
