/*
 * Counts, trims and quotes UTF-8 text. The scans move an index by the length a helper reports
 * there, where 0 means no character or no blank begins at that byte. Trimming and plain spaces
 * rest on blankLengthAt, quoting on isUnsafe. Nothing is kept between calls, and the trimmed
 * result is a view that lasts only as long as the caller's text.
 */
#include "text_safety.h"

#include "marking_syntax.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// Characters that would steer a terminal or reorder the text around them.
bool isUnsafe(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
           c == 0xFEFF;
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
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
    // Reads as 0 past the end, so a sequence cut short, such as E2 80 with nothing after it,
    // matches no blank.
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
        // The bound keeps a blank from reaching back past `first`. For "a", U+00A0 and a space (4
        // bytes), `end` goes from 4 to 3 by the space, then to 1 by the two bytes C2 A0, and "a"
        // is left.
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
        // Blanks are not merged: "\r\n" becomes two spaces.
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
        const std::size_t length = utf8SequenceLengthAt(text, i);
        // a byte that is no character, or a one-byte control: \xNN
        if (length == 0 || (length == 1 && isUnsafe(static_cast<unsigned char>(text[i])))) {
            // High half first: the escape byte 0x1B gives \x1B. It counts as one character towards
            // the limit, though four are written.
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
            ++i;
            continue;
        }
        const char32_t c = utf8CodePointAt(text, i, length);
        if (isUnsafe(c)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hexDigits[(c >> shift) & 0xF];
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    // Input is left over only when the limit ended the loop, so a text of exactly quotedLimit
    // characters gets no ellipsis.
    if (i < text.size())
        out += "…";
    return out + "”";
}
