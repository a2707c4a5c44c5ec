#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The line decoding prints for each marking, made the first time the marking
// comes and then reused: a large input repeats the same 8,100 markings, and
// their lines take a few hundred kilobytes at most.
class DecodedLines {
public:
    explicit DecodedLines(std::string separator);

    // "A475<TAB>Érték: 4,70 uF  10V<LF>" for a marking the menus could form,
    // also for "a475" (the letter as readVoltageLetter reads it, written as
    // the table writes it), empty for any other bytes (markingProblem says
    // why). Valid until the next call.
    std::string_view lineFor(std::string_view marking);

    const std::string &separator() const { return decimalSeparator; }

    // "„b475”: az 1. karakter …" for bytes that are no marking, as
    // markingProblem words it, made the first time they come and then reused
    // while few: bad lines repeat as good ones do. Valid until the next call.
    std::string_view refusalFor(std::string_view marking);
    // The refusal of any text a run refuses, kept as refusalFor keeps
    // its own (one run refuses only markings or only requests): null when
    // none was kept for `text`.
    const std::string *keptRefusal(std::string_view text) const;
    // Keeps `made` as the refusal of `text` while few are kept.
    std::string_view keepRefusal(std::string_view text, std::string made);

private:
    std::string decimalSeparator;
    std::array<std::int8_t, 256> rowOfLetter; // index into VoltageCodes, or -1
    std::string text;                         // the lines made so far, back to back
    // for each letter, once it comes, and each of its markings: where the
    // line starts in `text`, times 256, plus its length; 0 while not made
    std::vector<std::vector<std::uint32_t>> spans;
    // refusals kept: a megabyte at most, whatever the input
    static constexpr std::size_t keptRefusals = 4096;
    static constexpr std::size_t keptTextLength = 64;
    // looked up by string_view, without making a string of each line
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> refusals;
    std::string refusalNotKept;
};
