#pragma once

#include <string>

// The separator when the environment names no locale: the C locale's on
// POSIX systems, the user's own regional setting on Windows.
std::string defaultDecimalSeparator();
