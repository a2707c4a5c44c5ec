#pragma once

#include <string>
#include <string_view>

#include "value_line.h"

// "az 1.", "az 5." but "a 2.": the article as the ordinal is read (egy, öt).
std::string withArticle(std::string_view ordinal);

// A character of a marking as it is said: "kis e" and "nagy E" (which sound
// alike otherwise), "szóköz" for a space; any other as it is.
std::string spokenCharacter(char32_t c);

// A marking spelled character by character ("A 4 7 5"), so that it is not
// read as a word or a number.
std::string spelledCode(std::string_view code);

// A voltage text of the tables (" 2,5V") in words: "2,5 volt".
std::string spokenVoltage(std::string_view voltageText);

// The name of a unit the value line writes: "mikrofarad" for "uF".
std::string_view unitName(ValueUnit unit);

// A two-digit number times: "47-szer", "20-szor", "15-ször", the suffix as
// the number is read (negyvenhét, húsz, tizenöt).
std::string timesSaid(int number);

// Row d of ExponentFactors applied to mantissa m, as it is said, in
// microfarads: "47 osztva 10-zel", "22-szer 10", "47" for d = 4; the factor
// grouped by thousands from 10 000 ("10 osztva 10 000-rel").
// Preconditions: m in 10..99, ExponentDigits.accepts(d).
std::string factorSaid(int mantissa, int exponentDigit);
