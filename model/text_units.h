#pragma once

#include <cstddef>
#include <string_view>

// How a screen reader steps through a control's text (accessibleText): by
// character, word, sentence or line. Every view asks here, so that all of
// them read the same words.
enum class TextUnit { character, word, sentence, line };

// A piece of a text, in characters (Unicode code points, as screen readers
// count them) from `start` up to `end`, exclusive.
struct TextSpan {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const TextSpan &) const = default;
};

// The number of characters in `text` (UTF-8): its code points.
std::size_t codePointCount(std::string_view text);

// The piece of `unit` that holds character `offset` of `text` (UTF-8). The
// pieces of a unit tile the text, so that the one before starts at
// unitAt(start - 1) and the one after at unitAt(end):
// - a word runs from its start to the next word's start, the blanks and
//   punctuation after it included ("Érték: ", "4,70 ", "uF  ", "10V"); a
//   decimal comma or point between digits and a hyphen inside a word
//   ("47-szer") keep it one word; what comes before the first word is a
//   piece of its own;
// - a sentence ends after '.', '!' or '?' followed by blanks and a capital
//   letter or the end ("az 1. karakter" goes on), and at a line's end;
// - a line runs to the '\n' after it, included.
// At the text's end (offset == codePointCount) the last piece holding a
// character, empty for a character or an empty text; past it, an empty
// span at the end.
TextSpan unitAt(std::string_view text, TextUnit unit, std::size_t offset);
