/*
 * Picks the Hungarian article by an ordinal's first character, and strips ASCII blanks by
 * narrowing a view that is copied only once, at the end.
 */
#include "hungarian.h"

std::string withArticle(std::string_view ordinal)
{
    // only the ordinals the window says, 1 to 9
    const bool vowel = !ordinal.empty() && (ordinal[0] == '1' || ordinal[0] == '5');
    return (vowel ? "az " : "a ") + std::string(ordinal);
}

std::string trimmedAscii(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    // The empty test must come first: front() needs a character, and text made only of blanks
    // shrinks to nothing here.
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}
