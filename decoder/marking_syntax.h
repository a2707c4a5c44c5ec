#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct TVoltageCode;

// Whether a text is a marking the menus could form, or the start of one, and
// why not: the one rule, and the one wording, for the window's paste and the
// command line's decoding.

enum class MarkingFault {
    none,
    notUtf8,          // the text is not valid UTF-8
    notVoltageLetter, // the first character names no VoltageCodes row (readVoltageLetter)
    notDigit,         // a later character is not 0-9
    digitNotAccepted, // a digit its position does not take (0 first)
};

struct MarkingReading {
    std::size_t characters = 0; // the text's length in characters (0 when not UTF-8)
    // the first fault among the first four characters
    MarkingFault fault = MarkingFault::none;
    int position = 0;           // 1 to 4: the character at fault, 0 for none
    std::string_view character; // its bytes
    // the row the first character names, when it names one
    const TVoltageCode *voltage = nullptr;

    // a marking or its start: one to four characters, none at fault
    bool isMarkingOrStart() const { return fault == MarkingFault::none && characters >= 1 && characters <= 4; }
};

// Reads `text` (any bytes) as the characters of a marking, in order; the
// letter as readVoltageLetter reads it (a475 is A475).
MarkingReading readMarking(std::string_view text);

// Why `marking` is not a marking the menus could form, in Hungarian, or
// nothing when it is one. Any bytes may come in; the reason echoes them only
// through quotedText().
std::optional<std::string> markingProblem(std::string_view marking);

// The length of the UTF-8 sequence at text[i], or 0 when none starts there
// (a stray, overlong or surrogate sequence, or one cut short). i < size.
std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t i);

// The code point of the valid sequence of `length` bytes at text[i], as
// utf8SequenceLengthAt found it.
char32_t utf8CodePointAt(std::string_view text, std::size_t i, std::size_t length);

// Whether `text` is valid UTF-8 throughout.
bool isValidUtf8(std::string_view text);

// The value of a decimal digit of another script ("５", "٤", "४"), or -1:
// the Unicode digit blocks people meet, which a marking or a number here
// cannot hold.
int otherScriptDigit(char32_t c);

// When `character` (one UTF-8 character) only looks like a voltage letter,
// what it is, as a reason says it after the quoted character: "U+0410)
// cirill betű, nem a latin A"; else "".
std::string lookAlikeLetter(std::string_view character);

// Whether `c` is a combining mark (an accent set on the character before it).
bool isCombiningMark(char32_t c);
