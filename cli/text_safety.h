#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "blanks.h"

// What the command line does with text people give it before it looks inside
// or echoes any of it.

// The number of characters of `text`, or npos if it is not valid UTF-8.
std::size_t characterCount(std::string_view text);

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
