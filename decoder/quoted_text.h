#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a reason echoes a piece of people's text: never raw, so that nothing
// in it steers a terminal or reorders the message around it.

// How much of a piece of input a message shows, in characters.
inline constexpr std::size_t quotedLimit = 40;

// `text` as it can safely go to a terminal, between „ and ”: C0 controls,
// DEL and bytes that are not UTF-8 become \xNN; C1 controls, the
// bidirectional marks, embeddings, overrides and isolates, the line and
// paragraph separators and U+FEFF \uXXXX; past quotedLimit characters the
// rest becomes "…".
std::string quotedText(std::string_view text);
