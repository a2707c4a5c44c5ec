#include "quoted_text.h"

#include "marking_syntax.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

// Characters that would steer a terminal, reorder the text around them
// (Bidi_Control: U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069) or
// break its line (U+2028, U+2029).
bool isUnsafe(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::string quotedText(std::string_view text)
{
    std::string out = "„";
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    for (std::size_t characters = 0; i < text.size() && characters < quotedLimit; ++characters) {
        // printable ASCII, most of any text, as it is
        if (const auto byte = static_cast<unsigned char>(text[i]); byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
            continue;
        }
        const std::size_t length = utf8SequenceLengthAt(text, i);
        // a byte that is no character, or a one-byte control: \xNN
        if (length == 0 || (length == 1 && isUnsafe(static_cast<unsigned char>(text[i])))) {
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
    if (i < text.size())
        out += "…";
    return out + "”";
}
