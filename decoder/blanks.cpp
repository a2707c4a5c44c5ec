/*
 * Finds blanks at either end of a text or inside it, all from the one `blanks` table. Two lookup
 * tables built from it at compile time screen single bytes, and only a byte that passes is
 * compared with whole blanks. A new entry in `blanks` therefore reaches both steps.
 */
#include "blanks.h"

namespace {

// Which bytes begin and end a blank, from the table, so that most bytes are
// turned away at one look.
constexpr std::array<bool, 256> blankBytes(bool last)
{
    std::array<bool, 256> bytes{};
    for (const std::string_view blank : blanks)
        bytes[static_cast<unsigned char>(last ? blank.back() : blank.front())] = true;
    return bytes;
}
constexpr std::array<bool, 256> blankFirstBytes = blankBytes(false);
constexpr std::array<bool, 256> blankLastBytes = blankBytes(true);

} // namespace

std::size_t wideBlankLengthAt(std::string_view text, std::size_t i)
{
    if (i >= text.size() || !blankFirstBytes[static_cast<unsigned char>(text[i])])
        return 0;
    for (const std::string_view blank : blanks) {
        if (blank.size() == 1)
            continue;
        // The first byte alone does not decide: U+2003 (E2 80 83) returns 3, while "€" (E2 82 AC)
        // passes the screen and ends at 0.
        if (text.substr(i).starts_with(blank))
            return blank.size();
    }
    return 0;
}

bool startsBlank(std::string_view bytes)
{
    // Every blank starts with the empty string, so without this an empty piece would count as one.
    if (bytes.empty())
        return false;
    for (const std::string_view blank : blanks) {
        if (blank.starts_with(bytes))
            return true;
    }
    return false;
}

std::string_view trimmedBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (const std::size_t length = blankLengthAt(text, first))
        first += length;
    std::size_t end = text.size();
    // If the text is all blanks, `first` has reached the end and text[end - 1] is not read. "é"
    // ends in A9 as U+2029 does, so it passes the screen, matches no blank, and `found` stays
    // false to end the loop.
    for (bool found = true; found && end > first && blankLastBytes[static_cast<unsigned char>(text[end - 1])];) {
        found = false;
        for (const std::string_view blank : blanks) {
            if (text.substr(first, end - first).ends_with(blank)) {
                end -= blank.size();
                found = true;
                break;
            }
        }
    }
    return text.substr(first, end - first);
}

std::string withPlainSpaces(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = blankLengthAt(text, i)) {
            plain += ' ';
            i += length;
        } else {
            plain += text[i++];
        }
    }
    return plain;
}
