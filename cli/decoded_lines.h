#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line decoding prints for each marking, made the first time the marking
// comes and then reused: a large input repeats the same 8,100 markings, and
// their lines take a few hundred kilobytes at most.
class DecodedLines {
public:
    explicit DecodedLines(std::string separator);

    // "A475<TAB>Érték: 4,70 uF  10V<LF>" for a marking the menus could form,
    // empty for any other bytes (markingProblem says why). Valid until the
    // next call.
    std::string_view lineFor(std::string_view marking);

    const std::string &separator() const { return decimalSeparator; }

private:
    std::string decimalSeparator;
    std::array<std::int8_t, 256> rowOfLetter; // index into VoltageCodes, or -1
    std::string text;                         // the lines made so far, back to back
    // for each letter, once it comes, and each of its markings: where the
    // line starts in `text`, times 256, plus its length; 0 while not made
    std::vector<std::vector<std::uint32_t>> spans;
};
