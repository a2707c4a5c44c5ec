/*
 * Checks text against the form of a marking, a voltage letter and three digits, and words the
 * reason when it does not fit. readMarking splits the text into characters and records the first
 * fault; markingProblem turns that reading into a message, asking the look-alike, combining-mark
 * and other-script helpers for a more exact cause. Decoding takes two steps: utf8SequenceLengthAt
 * validates a sequence and gives its length, and utf8CodePointAt relies on that length.
 */
#include "marking_syntax.h"

#include <algorithm>
#include <array>

#include "marking_tables.h"
#include "quoted_text.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

std::string codePointName(char32_t c)
{
    // Four hex digits, or five above U+FFFF, which covers the look-alikes, marks and digits named
    // in this file.
    std::string out = "U+";
    for (int shift = c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
        out += hexDigits[(c >> shift) & 0xF];
    return out;
}

// Letters of other alphabets that look like a Latin voltage letter, as a
// keyboard layout or a copied data sheet gives them.
struct LookAlike {
    char32_t c;
    char latin;
    std::string_view what; // the letter's kind, as the subject of "betű"
};
// Searched by code point, so the order of entries does not matter. A new entry needs the array
// size raised with it.
constexpr std::array<LookAlike, 21> lookAlikes{{
    {0x0391, 'A', "görög"},   {0x0395, 'E', "görög"},  {0x0397, 'H', "görög"},  {0x03BD, 'v', "görög"},
    {0x03F2, 'c', "görög"},   {0x03F9, 'C', "görög"},  {0x0408, 'J', "cirill"}, {0x0410, 'A', "cirill"},
    {0x0415, 'E', "cirill"},  {0x041D, 'H', "cirill"}, {0x0421, 'C', "cirill"}, {0x0430, 'a', "cirill"},
    {0x0435, 'e', "cirill"},  {0x0441, 'c', "cirill"}, {0x0458, 'j', "cirill"}, {0x0474, 'V', "cirill"},
    {0x0475, 'v', "cirill"},  {0x04BB, 'h', "cirill"}, {0x050C, 'G', "cirill"}, {0x13A0, 'D', "cseroki"},
    {0x13C0, 'G', "cseroki"},
}};

// The Latin letter `c` looks like, and its kind, when it looks like one.
std::optional<LookAlike> lookAlikeOf(char32_t c)
{
    // The full-width letters run in alphabetical order, so the offset gives the Latin one: U+FF25
    // is 4 past U+FF21, hence 'E'. Letters that name no voltage pass here too; lookAlikeLetter
    // drops them.
    if (c >= 0xFF21 && c <= 0xFF3A)
        return LookAlike{c, static_cast<char>(c - 0xFF21 + 'A'), "teljes szélességű"};
    if (c >= 0xFF41 && c <= 0xFF5A)
        return LookAlike{c, static_cast<char>(c - 0xFF41 + 'a'), "teljes szélességű"};
    const auto found =
        std::find_if(lookAlikes.begin(), lookAlikes.end(), [c](const LookAlike &entry) { return entry.c == c; });
    if (found == lookAlikes.end())
        return std::nullopt;
    return *found;
}

// The character (a code point and the combining marks after it) holding
// the first combining mark of valid UTF-8 `text`, and its place; 0 when none.
int combinedCharacter(std::string_view text, std::string_view &character, char32_t &mark)
{
    // Counts the code points that are not marks, while start stays on the latest of them. For "A",
    // U+0301, "475" the mark is met with position 1 and start 0, so the result is 1 and the
    // character is the first three bytes. The text must be valid UTF-8: a length of 0 would keep
    // the loop from advancing.
    int position = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        const char32_t c = utf8CodePointAt(text, i, length);
        if (isCombiningMark(c)) {
            // A mark that opens the text has no character before it and is counted as the first
            // one itself.
            if (position == 0)
                position = 1;
            // Takes in the marks that follow as well, so the whole visible character is quoted,
            // though `mark` names just the first.
            std::size_t end = i + length;
            while (end < text.size()) {
                const std::size_t next = utf8SequenceLengthAt(text, end);
                if (!isCombiningMark(utf8CodePointAt(text, end, next)))
                    break;
                end += next;
            }
            character = text.substr(start, end - start);
            mark = c;
            return position;
        }
        ++position;
        start = i;
        i += length;
    }
    return 0;
}

// "az 1. karakter" but "a 2. karakter": the article follows the spoken ordinal
std::string positionName(int position)
{
    return (position == 1 ? "az " : "a ") + std::to_string(position) + ". karakter";
}

} // namespace

std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t i)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // the second byte's range excludes overlong forms, surrogates and > U+10FFFF
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so they fall through to 0, as do
    // continuation bytes and leads above F4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 begins at U+0800, and ED 9F ends just before the surrogates at U+D800. Likewise F0
        // 90 begins at U+10000 and F4 8F ends at U+10FFFF.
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
    // The size test comes first, so that the byte reads after it stay inside the text.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

char32_t utf8CodePointAt(std::string_view text, std::size_t i, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    if (length == 1)
        return byte(0);
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // D0 90 gives 0x10 << 6 | 0x10, which is U+0410.
    char32_t c = byte(0) & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3Fu);
    return c;
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

MarkingReading readMarking(std::string_view text)
{
    MarkingReading reading;
    std::string_view characters[4];
    // The whole text is counted and validated, but only the first four characters are kept for
    // checking.
    for (std::size_t i = 0; i < text.size(); ++reading.characters) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        // A bad sequence anywhere, even past the fourth character, discards the count made so far.
        if (length == 0)
            return MarkingReading{0, MarkingFault::notUtf8, 0, {}};
        if (reading.characters < 4)
            characters[reading.characters] = text.substr(i, length);
        i += length;
    }
    // Positions count from 1. The character recorded is a view into the caller's text, so the
    // reading must not outlive that text.
    const auto fault = [&](MarkingFault what, int position) {
        reading.fault = what;
        reading.position = position;
        reading.character = characters[position - 1];
        return reading;
    };
    // Only characters that are present are checked, which lets a start such as "A4" come back
    // without a fault.
    const std::size_t checked = reading.characters < 4 ? reading.characters : 4;
    if (checked >= 1) {
        // A character of several bytes cannot be a voltage letter, and its first byte alone would
        // mean nothing.
        reading.voltage =
            characters[0].size() == 1 ? readVoltageLetter(static_cast<unsigned char>(characters[0][0])) : nullptr;
        if (!reading.voltage)
            return fault(MarkingFault::notVoltageLetter, 1);
    }
    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    for (std::size_t k = 1; k < checked; ++k) {
        const std::string_view digit = characters[k];
        const int position = static_cast<int>(k) + 1;
        if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
            return fault(MarkingFault::notDigit, position);
        // Index 0 of `characters` is the letter, so character k belongs to positions[k - 1]. In
        // "A075" the 0 is well formed as a digit but is refused by FirstDigits at position 2.
        if (!positions[k - 1]->accepts(digit[0] - '0'))
            return fault(MarkingFault::digitNotAccepted, position);
    }
    return reading;
}

int otherScriptDigit(char32_t c)
{
    static constexpr char32_t zeros[] = {0x0660, 0x06F0, 0x07C0, 0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,
                                         0x0BE6, 0x0C66, 0x0CE6, 0x0D66,  0x0E50,  0x0ED0,  0x0F20,  0x1040,
                                         0x17E0, 0x1810, 0xFF10, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6};
    // Each entry is the zero of a run of ten consecutive digits, so the distance from it is the
    // value: U+0665 - U+0660 = 5. The last five runs, the mathematical digit styles, lie directly
    // after one another.
    for (const char32_t zero : zeros) {
        if (c >= zero && c <= zero + 9)
            return static_cast<int>(c - zero);
    }
    return -1;
}

std::string lookAlikeLetter(std::string_view character)
{
    const std::size_t length = character.empty() ? 0 : utf8SequenceLengthAt(character, 0);
    // Accepts exactly one whole character; empty, malformed or longer input gives "".
    if (length == 0 || length != character.size())
        return {};
    const std::optional<LookAlike> alike = lookAlikeOf(utf8CodePointAt(character, 0, length));
    // The Latin counterpart must itself name a row. A full-width B is recognised as a look-alike
    // but gives "", because B is no voltage letter.
    if (!alike || !readVoltageLetter(static_cast<unsigned char>(alike->latin)))
        return {};
    // The closing bracket matches one that the caller opens before the quoted character.
    return codePointName(alike->c) + ") " + std::string(alike->what) + " betű, nem a latin " + alike->latin;
}

bool isCombiningMark(char32_t c)
{
    // U+034F is left out because it is a joiner that draws no accent.
    return (c >= 0x0300 && c <= 0x036F && c != 0x034F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

std::optional<std::string> markingProblem(std::string_view marking)
{
    const MarkingReading reading = readMarking(marking);
    // Has to return before the checks below, which decode the text as valid UTF-8.
    if (reading.fault == MarkingFault::notUtf8)
        return std::string("nem érvényes UTF-8 szöveg");
    // what cannot be seen, or changes what a character looks like, is named
    // before the characters are counted: the count would not match the eye's
    if (reading.fault != MarkingFault::none || reading.characters != 4) {
        // A faultless marking of four characters is plain ASCII, so these searches are needed only
        // when something is wrong.
        if (const std::optional<std::string> invisible = invisibleCharacterIn(marking))
            return "a jelölésben láthatatlan karakter van (" + *invisible + "); törölje";
        std::string_view combined;
        char32_t mark = 0;
        if (const int position = combinedCharacter(marking, combined, mark); position != 0)
            return positionName(position) + " (" + quotedText(combined) + ") ékezetes: kombinált ékezet (" +
                   codePointName(mark) + ") áll rajta; a jelölésben nincs ékezet";
        if (marking.find("\uFFFD") != std::string_view::npos)
            return std::string("a jelölésben csereszimbólum (U+FFFD) áll: a szöveg egy része nem volt olvasható");
    }
    // The count is reported ahead of a wrong character: "X47" is told that it has 3 characters,
    // not that X is no voltage letter. Past this point there are exactly four.
    if (reading.characters != 4)
        return "a jelölés 4 karakteres, ez " + std::to_string(reading.characters) + " karakter";
    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    switch (reading.fault) {
    case MarkingFault::none:
    case MarkingFault::notUtf8:
        break;
    case MarkingFault::notVoltageLetter: {
        std::string message =
            positionName(1) + " (" + quotedText(reading.character) + ") nem feszültségbetű; ezek lehetnek:";
        // A look-alike needs its own wording, since the quoted character would seem to be one of
        // the letters listed after it.
        if (const std::string alike = lookAlikeLetter(reading.character); !alike.empty())
            message = positionName(1) + " (" + quotedText(reading.character) + ", " + alike +
                      "; a feszültségbetűk latin betűk:";
        for (const TVoltageCode &row : VoltageCodes) {
            message += ' ';
            message += row.letter;
        }
        return message;
    }
    case MarkingFault::notDigit: {
        // The character was cut out by readMarking as one valid sequence, so the length cannot be
        // 0 here.
        const std::size_t length = utf8SequenceLengthAt(reading.character, 0);
        const char32_t c = utf8CodePointAt(reading.character, 0, length);
        if (const int digit = otherScriptDigit(c); digit >= 0)
            return positionName(reading.position) + " (" + quotedText(reading.character) + ", " + codePointName(c) +
                   ") " + (c >= 0xFF10 && c <= 0xFF19 ? "teljes szélességű számjegy" : "más írás számjegye") +
                   "; írja 0–9 számjeggyel: " + std::to_string(digit);
        return positionName(reading.position) + " (" + quotedText(reading.character) + ") nem számjegy";
    }
    case MarkingFault::digitNotAccepted: {
        // Digit faults have positions 2 to 4, hence the offset of 2: for "A075" it picks
        // FirstDigits and the message gives 1–9. The character is an ASCII digit here, so it is
        // put in without quoting.
        const DigitPosition &accepted = *positions[reading.position - 2];
        return positionName(reading.position) + " nem lehet " + std::string(reading.character) + ", csak " +
               std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    }
    return std::nullopt;
}
