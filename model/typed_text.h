#pragma once

#include <optional>
#include <string_view>

// What the window makes of the text a key types or a paste brings.

// The one code point `text` holds, or nothing when it holds none, more than
// one, or is not UTF-8.
std::optional<char32_t> onlyCodePoint(std::string_view text);

// Whether a key's text is a character to be typed rather than a control: not
// a C0 or C1 control, a format character, or a private or non-character.
bool printable(char32_t c);
