#pragma once

#include <cstddef>
#include <string_view>

// Whether a text is a marking the menus could form, or the start of one: the
// one rule for the window's paste and the command line's check; each words
// its own messages.

enum class MarkingFault {
    none,
    notUtf8,          // the text is not valid UTF-8
    notVoltageLetter, // the first character names no VoltageCodes row (case counts)
    notDigit,         // a later character is not 0-9
    digitNotAccepted, // a digit its position does not take (0 first)
};

struct MarkingReading {
    std::size_t characters = 0; // the text's length in characters (0 when not UTF-8)
    // the first fault among the first four characters
    MarkingFault fault = MarkingFault::none;
    int position = 0;           // 1 to 4: the character at fault, 0 for none
    std::string_view character; // its bytes

    // a whole marking: four characters, none at fault
    bool isMarking() const { return fault == MarkingFault::none && characters == 4; }
    // a marking or its start: one to four characters, none at fault
    bool isMarkingOrStart() const { return fault == MarkingFault::none && characters >= 1 && characters <= 4; }
};

// Reads `text` (any bytes) as the characters of a marking, in order.
MarkingReading readMarking(std::string_view text);

// The length of the UTF-8 sequence at text[i], or 0 when none starts there
// (a stray, overlong or surrogate sequence, or one cut short). i < size.
std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t i);

// The code point of the valid sequence of `length` bytes at text[i], as
// utf8SequenceLengthAt found it.
char32_t utf8CodePointAt(std::string_view text, std::size_t i, std::size_t length);

// Whether `text` is valid UTF-8 throughout.
bool isValidUtf8(std::string_view text);
