#include "typed_text.h"

#include "marking_syntax.h"

namespace {

std::size_t blankLength(std::string_view text, std::size_t i)
{
    const std::optional<char32_t> c = [&]() -> std::optional<char32_t> {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        return length ? onlyCodePoint(text.substr(i, length)) : std::nullopt;
    }();
    if (!c)
        return 0;
    const char32_t u = *c;
    const bool blank = (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
                       (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
                       u == 0x3000;
    return blank ? utf8SequenceLengthAt(text, i) : 0;
}

} // namespace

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
    return !((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE);
}

std::string_view trimmedBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t length = blankLength(text, start);
        if (length == 0)
            break;
        start += length;
    }
    // from the front, so that the last non-blank's end is known
    std::size_t end = start;
    for (std::size_t i = start; i < text.size();) {
        const std::size_t blank = blankLength(text, i);
        if (blank) {
            i += blank;
            continue;
        }
        const std::size_t length = utf8SequenceLengthAt(text, i);
        i += length ? length : 1;
        end = i;
    }
    return text.substr(start, end - start);
}
