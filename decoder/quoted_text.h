#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How a reason echoes a piece of people's text: never raw, so that nothing
// in it steers a terminal, reorders the message around it or hides in it.

// How much of a piece of input a message shows, in characters.
inline constexpr std::size_t quotedLimit = 40;

// `text` as it can safely go to a terminal, between „ and ”: C0 controls,
// DEL and bytes that are not UTF-8 become \xNN; C1 controls, the line and
// paragraph separators and every invisible character (isInvisible) \uXXXX,
// or \UXXXXXXXX past U+FFFF; past quotedLimit characters the rest becomes
// "…".
std::string quotedText(std::string_view text);

// Whether `c` shows nothing where it stands: a default-ignorable code point
// or a format character (Cf), such as U+200B, U+00AD, U+2060, U+FEFF, the
// bidirectional marks, the variation selectors and the tags. Text pasted
// from web pages and PDFs carries them unseen.
bool isInvisible(char32_t c);

// The first invisible character of `text` (any bytes; a byte that is not
// UTF-8 is none), as a reason names it: "U+200B, nulla szélességű szóköz",
// or "U+E0041" for one without a Hungarian name.
std::optional<std::string> invisibleCharacterIn(std::string_view text);
