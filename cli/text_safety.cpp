#include "text_safety.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// The code point of the valid sequence of `length` bytes at text[i].
char32_t codePointAt(std::string_view text, std::size_t i, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    if (length == 1)
        return byte(0);
    char32_t c = byte(0) & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3Fu);
    return c;
}

// Characters that would steer a terminal or reorder the text around them.
bool isUnsafe(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0xFEFF;
}

} // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0)
            return std::string_view::npos;
        i += length;
    }
    return characters;
}

std::size_t blankLengthAt(std::string_view text, std::size_t i)
{
    if (i >= text.size())
        return 0;
    const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    switch (byte(0)) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '\v':
    case '\f':
        return 1;
    case 0xC2: // U+00A0
        return byte(1) == 0xA0 ? 2 : 0;
    case 0xE2: // U+2009, U+202F
        return byte(1) == 0x80 && (byte(2) == 0x89 || byte(2) == 0xAF) ? 3 : 0;
    default:
        return 0;
    }
}

std::string_view trimmedBlanks(std::string_view text)
{
    std::size_t first = 0;
    while (const std::size_t length = blankLengthAt(text, first))
        first += length;
    // from the end: a blank ends here if one starts 1, 2 or 3 bytes before
    std::size_t end = text.size();
    for (bool found = true; found && end > first;) {
        found = false;
        for (std::size_t length = 1; length <= 3 && length <= end - first; ++length) {
            if (blankLengthAt(text.substr(0, end), end - length) == length) {
                end -= length;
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

std::string quotedText(std::string_view text)
{
    std::string out = "„";
    std::size_t i = 0;
    for (std::size_t characters = 0; i < text.size() && characters < quotedLimit; ++characters) {
        const std::size_t length = utf8SequenceLength(text, i);
        // a byte that is no character, or a one-byte control: \xNN
        if (length == 0 || (length == 1 && isUnsafe(static_cast<unsigned char>(text[i])))) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
            ++i;
            continue;
        }
        const char32_t c = codePointAt(text, i, length);
        if (isUnsafe(c)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexDigits[(c >> shift) & 0xF];
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    if (i < text.size())
        out += "…";
    return out + "”";
}
