#include "decoded_lines.h"

#include <cassert>

#include "code_entry.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "quoted_text.h"
#include "value_line.h"

namespace {

constexpr std::size_t count(const DigitPosition &position)
{
    return static_cast<std::size_t>(position.last - position.first + 1);
}

// the markings of one letter
constexpr std::size_t digitsCount = count(FirstDigits) * count(SecondDigits) * count(ExponentDigits);

} // namespace

DecodedLines::DecodedLines(std::string separator)
    : decimalSeparator(std::move(separator))
    , spans(VoltageCodes.size())
{
    for (std::size_t byte = 0; byte < rowOfLetter.size(); ++byte) {
        const TVoltageCode *code = readVoltageLetter(static_cast<char32_t>(byte));
        rowOfLetter[byte] = code ? static_cast<std::int8_t>(code - VoltageCodes.data()) : std::int8_t{-1};
    }
}

std::string_view DecodedLines::lineFor(std::string_view marking)
{
    if (marking.size() != 4)
        return {};
    const int row = rowOfLetter[static_cast<unsigned char>(marking[0])];
    const int first = marking[1] - '0', second = marking[2] - '0', exponent = marking[3] - '0';
    if (row < 0 || !FirstDigits.accepts(first) || !SecondDigits.accepts(second) || !ExponentDigits.accepts(exponent))
        return {};
    const std::size_t index = (static_cast<std::size_t>(first - FirstDigits.first) * count(SecondDigits) +
                               static_cast<std::size_t>(second - SecondDigits.first)) *
                                  count(ExponentDigits) +
                              static_cast<std::size_t>(exponent - ExponentDigits.first);
    // by letter, so that one call touches little memory
    std::vector<std::uint32_t> &letterSpans = spans[static_cast<std::size_t>(row)];
    if (letterSpans.empty())
        letterSpans.resize(digitsCount);
    std::uint32_t &span = letterSpans[index];
    if (span == 0) {
        // entered as the menus would enter it
        const TVoltageCode &code = VoltageCodes[static_cast<std::size_t>(row)];
        const TCodeEntry entry = enteredCode(code, first, second, exponent);
        const std::size_t start = text.size();
        // a475 as A475: the letter as the table and the windows write it
        text += code.letter;
        text += marking.substr(1);
        text += '\t';
        text += BuildValueLine(entry.Capacitance, entry.VoltageText, decimalSeparator);
        text += '\n';
        // a separator is a few bytes, so a line is well below 256, and all
        // 8,100 of them below 2^24
        assert(text.size() - start < 256 && text.size() < (1u << 24));
        span = static_cast<std::uint32_t>(start << 8 | (text.size() - start));
    }
    return std::string_view(text).substr(span >> 8, span & 0xFF);
}

const std::string *DecodedLines::keptRefusal(std::string_view text) const
{
    const auto found = refusals.find(text);
    return found == refusals.end() ? nullptr : &found->second;
}

std::string_view DecodedLines::keepRefusal(std::string_view text, std::string made)
{
    if (text.size() <= keptTextLength && refusals.size() < keptRefusals)
        return refusals.emplace(std::string(text), std::move(made)).first->second;
    refusalNotKept = std::move(made);
    return refusalNotKept;
}

std::string_view DecodedLines::refusalFor(std::string_view marking)
{
    if (const std::string *kept = keptRefusal(marking))
        return *kept;
    const std::optional<std::string> problem = markingProblem(marking);
    // lineFor and markingProblem ask the same tables, so they agree on what a marking is
    assert(problem);
    return keepRefusal(marking, quotedText(marking) + ": " + problem.value_or("nem jelölés"));
}
