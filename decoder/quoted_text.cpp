/*
 * Turns text of unknown origin into something a message can show, and finds and names characters a
 * reader can't see. Both entry points walk the bytes from the front, asking utf8SequenceLengthAt
 * for the length of a sequence and decoding it only when that length is not zero. Both rely on
 * isInvisible, a search in a sorted table: quotedText through isUnsafe to decide what to escape,
 * invisibleCharacterIn to decide where to stop. No state is kept between calls.
 */
#include "quoted_text.h"

#include <algorithm>
#include <array>

#include "marking_syntax.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

struct Range {
    char32_t first, last;
};

// Default_Ignorable_Code_Point and General_Category=Cf together (Unicode 15),
// in order.
constexpr std::array<Range, 25> invisibleRanges{{
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

// Characters that would steer a terminal or break its line (U+2028, U+2029),
// and those that show nothing.
bool isUnsafe(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || isInvisible(c);
}

// The invisible characters people meet, by their Hungarian names.
struct Named {
    char32_t c;
    std::string_view name;
};
// Searched from front to back, so the order is free here, unlike in invisibleRanges. A character
// missing from this list is still reported, by its code point alone.
constexpr std::array<Named, 12> invisibleNames{{
    {0x00AD, "feltételes elválasztójel"},
    {0x034F, "graféma-összekötő"},
    {0x061C, "arab betűjel"},
    {0x200B, "nulla szélességű szóköz"},
    {0x200C, "nulla szélességű nem-összekötő"},
    {0x200D, "nulla szélességű összekötő"},
    {0x200E, "balról jobbra jel"},
    {0x200F, "jobbról balra jel"},
    {0x2060, "szókapcsoló"},
    {0x2061, "függvényalkalmazás"},
    {0x2062, "láthatatlan szorzásjel"},
    {0xFEFF, "bájtsorrendjel (nulla szélességű nem törő szóköz)"},
}};

std::string codePointName(char32_t c)
{
    std::string out = "U+";
    // Five digits are enough because the caller passes only characters that isInvisible accepted,
    // and the last range ends at U+E0FFF. U+00AD keeps its leading zeros, starting at shift 12.
    const int digits = c > 0xFFFF ? 5 : 4;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += hexDigits[(c >> shift) & 0xF];
    return out;
}

void appendEscaped(std::string &out, char32_t c)
{
    const bool wide = c > 0xFFFF;
    out += wide ? "\\U" : "\\u";
    for (int shift = wide ? 28 : 12; shift >= 0; shift -= 4)
        out += hexDigits[(c >> shift) & 0xF];
}

} // namespace

bool isInvisible(char32_t c)
{
    // most text is below the first range
    if (c < 0xAD)
        return false;
    // Finds the first range that starts after c, so the one before it is the only range that can
    // hold c. For U+200D that is the range starting at 0x200B, which ends at 0x200F, a match;
    // U+2010 lands on the same range but lies past its end. This needs the ranges sorted and free
    // of overlaps.
    const auto after = std::upper_bound(invisibleRanges.begin(), invisibleRanges.end(), c,
                                        [](char32_t value, const Range &range) { return value < range.first; });
    return after != invisibleRanges.begin() && c <= std::prev(after)->last;
}

std::optional<std::string> invisibleCharacterIn(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLengthAt(text, i);
        if (length == 0) {
            // A malformed byte is stepped over singly, so a valid sequence right after it is still
            // found.
            ++i;
            continue;
        }
        const char32_t c = utf8CodePointAt(text, i, length);
        if (isInvisible(c)) {
            std::string name = codePointName(c);
            // Variation selectors and tags are named as whole blocks, before the search of single
            // names: U+FE0F gives "U+FE0F, változatválasztó".
            if (c >= 0xFE00 && c <= 0xFE0F)
                return name + ", változatválasztó";
            if (c >= 0xE0000 && c <= 0xE007F)
                return name + ", címkekarakter";
            const auto named = std::find_if(invisibleNames.begin(), invisibleNames.end(),
                                            [c](const Named &entry) { return entry.c == c; });
            if (named != invisibleNames.end())
                name += ", " + std::string(named->name);
            return name;
        }
        i += length;
    }
    return std::nullopt;
}

std::string quotedText(std::string_view text)
{
    std::string out = "„";
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    // Each pass uses up one character of the limit, whether it is copied or escaped, so the output
    // can be much longer than quotedLimit bytes.
    for (std::size_t characters = 0; i < text.size() && characters < quotedLimit; ++characters) {
        // printable ASCII, most of any text, as it is
        if (const auto byte = static_cast<unsigned char>(text[i]); byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
            continue;
        }
        const std::size_t length = utf8SequenceLengthAt(text, i);
        // a byte that is no character, or a one-byte control: \xNN
        if (length == 0 || (length == 1 && isUnsafe(static_cast<unsigned char>(text[i])))) {
            // Escaping one byte and moving on by one lets decoding resume at the next byte. Byte
            // 0x1B comes out as \x1B.
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0xF];
            ++i;
            continue;
        }
        const char32_t c = utf8CodePointAt(text, i, length);
        if (isUnsafe(c))
            appendEscaped(out, c);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    // Bytes are left over only when the limit ended the loop, so a text of exactly quotedLimit
    // characters gets no ellipsis.
    if (i < text.size())
        out += "…";
    return out + "”";
}
