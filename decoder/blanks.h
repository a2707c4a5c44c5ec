#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What counts as blank wherever people's text is read (a pasted marking, a
// line of input, a request): the Unicode White_Space characters, in UTF-8.
// The window's paste and the command line agree on them, so a marking copied
// from a web page with an em space after it reads the same in both.
inline constexpr std::array<std::string_view, 25> blanks{
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// Length of the blank of more than one byte at text[i], or 0.
std::size_t wideBlankLengthAt(std::string_view text, std::size_t i);

// Length of the blank at text[i], or 0 (also for i at or past the end).
// Inline: it is asked of nearly every byte of the input.
inline std::size_t blankLengthAt(std::string_view text, std::size_t i)
{
    if (i >= text.size())
        return 0;
    if (const auto c = static_cast<unsigned char>(text[i]); c < 0x80)
        return c == ' ' || (c >= '\t' && c <= '\r') ? 1 : 0;
    return wideBlankLengthAt(text, i);
}

// Whether `bytes` (not empty) are a blank or the start of one, as where a
// blank is cut between two reads.
bool startsBlank(std::string_view bytes);

// `text` without the blanks around it.
std::string_view trimmedBlanks(std::string_view text);

// `text` with every blank inside it made a plain space.
std::string withPlainSpaces(std::string_view text);
