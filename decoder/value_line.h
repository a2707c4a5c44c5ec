#pragma once

#include <string>
#include <string_view>

// x in fixed point with exactly two decimals, rounded to nearest, no grouping,
// `separator` (any UTF-8 string) between the whole and the fraction.
// Independent of the C library's global locale.
std::string FormatFixed2(long double x, std::string_view separator);

// The value line for capacitance c (µF) and voltage text v, e.g.
// "Érték: 4,70 uF  10V". The unit tests run in order and the last that holds
// decides; if none holds, `previous` is returned unchanged.
std::string BuildValueLine(float c, std::string_view v, std::string_view previous,
                           std::string_view separator);
