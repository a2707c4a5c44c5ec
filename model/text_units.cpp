#include "text_units.h"

#include <vector>

namespace {

// The text's code points; a malformed byte counts as one character.
std::vector<char32_t> codePoints(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 1;
        if (length == 1 || i + length > text.size()) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t c = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Letters and digits; beyond ASCII the Latin letters (accented vowels, µ)
// the window writes, not the signs among them.
bool isWordCharacter(char32_t c)
{
    if (c < 0x80)
        return isDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (c == 0xB5)
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000;
}

bool isUpper(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x100 && c < 0x180 && c % 2 == 0);
}

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0xA0;
}

// whether character i belongs to a word: a word character, or a joiner
// between two of them ("4,70", "0.5", "47-szer")
bool inWord(const std::vector<char32_t> &t, std::size_t i)
{
    if (isWordCharacter(t[i]))
        return true;
    if (i == 0 || i + 1 >= t.size())
        return false;
    const char32_t before = t[i - 1], after = t[i + 1];
    if (t[i] == U',' || t[i] == U'.')
        return isDigit(before) && isDigit(after);
    if (t[i] == U'-')
        return isWordCharacter(before) && isWordCharacter(after);
    return false;
}

// whether a piece of `unit` starts at character i (0 < i < size)
bool startsAt(const std::vector<char32_t> &t, TextUnit unit, std::size_t i)
{
    switch (unit) {
    case TextUnit::character:
        return true;
    case TextUnit::word:
        return inWord(t, i) && !inWord(t, i - 1);
    case TextUnit::line:
        return t[i - 1] == U'\n';
    case TextUnit::sentence: {
        if (t[i - 1] == U'\n')
            return true;
        if (isBlank(t[i]) || t[i] == U'\n')
            return false;
        // back over the blanks to the mark that may end a sentence
        std::size_t k = i;
        while (k > 0 && isBlank(t[k - 1]))
            --k;
        if (k == i || k == 0)
            return false;
        const char32_t mark = t[k - 1];
        return (mark == U'.' || mark == U'!' || mark == U'?') && isUpper(t[i]);
    }
    }
    return false;
}

} // namespace

std::size_t codePointCount(std::string_view text)
{
    return codePoints(text).size();
}

TextSpan unitAt(std::string_view text, TextUnit unit, std::size_t offset)
{
    const std::vector<char32_t> t = codePoints(text);
    const std::size_t size = t.size();
    if (offset >= size) {
        if (offset > size || size == 0 || unit == TextUnit::character)
            return {size, size};
        offset = size - 1;
    }
    std::size_t start = offset;
    while (start > 0 && !startsAt(t, unit, start))
        --start;
    std::size_t end = offset + 1;
    while (end < size && !startsAt(t, unit, end))
        ++end;
    return {start, end};
}
