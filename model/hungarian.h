#pragma once

#include <string>
#include <string_view>

// "az 1.", "az 5." but "a 2.": the article as the ordinal is read (egy, öt).
std::string withArticle(std::string_view ordinal);

// `text` without the ASCII blanks around it.
std::string trimmedAscii(std::string_view text);
