/*
 * Tells whether a text is a single code point and whether a code point may be typed, by length and
 * range tests alone.
 */
#include "typed_text.h"

#include "marking_syntax.h"

std::optional<char32_t> onlyCodePoint(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const std::size_t length = utf8SequenceLengthAt(text, 0);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return utf8CodePointAt(text, 0, length);
}

bool printable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return false;
    if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
        c == 0xFEFF)
        return false;
    if ((c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000)
        return false;
    // The mask catches the last two code points of each plane: 0x1FFFE and 0x1FFFF both give
    // 0xFFFE.
    return !((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE);
}
