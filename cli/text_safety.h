#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// What the command line does with text people give it before it looks inside
// or echoes any of it.

// The number of characters of `text`, or npos if it is not valid UTF-8.
std::size_t characterCount(std::string_view text);

// The blanks, in UTF-8: ASCII white space, and the no-break and thin spaces
// that Hungarian typography puts in "4,7 µF" (U+00A0, U+2009, U+202F).
inline constexpr std::array<std::string_view, 9> blanks{" ",  "\t",     "\r",     "\n",    "\v",
                                                        "\f", "\u00A0", "\u2009", "\u202F"};

// Length of the blank at text[i], or 0.
std::size_t blankLengthAt(std::string_view text, std::size_t i);

// Whether `bytes` (not empty) are a blank or the start of one, as where a
// blank is cut between two reads.
bool startsBlank(std::string_view bytes);

// `text` without the blanks around it.
std::string_view trimmedBlanks(std::string_view text);

// `text` with every blank inside it made a plain space.
std::string withPlainSpaces(std::string_view text);

// How much of a piece of input a message shows, in characters.
inline constexpr std::size_t quotedLimit = 40;

// `text` as it can safely go to a terminal, between „ and ”: C0 controls,
// DEL and bytes that are not UTF-8 become \xNN; C1 controls, the
// bidirectional marks, embeddings, overrides and isolates, the line and
// paragraph separators and U+FEFF \uXXXX; past quotedLimit characters the
// rest becomes "…".
std::string quotedText(std::string_view text);
