#include "marking_check.h"

#include "marking_tables.h"
#include "text_safety.h"

namespace {

// "az 1. karakter" but "a 2. karakter": the article follows the spoken ordinal
std::string positionName(int position)
{
    return (position == 1 ? "az " : "a ") + std::to_string(position) + ". karakter";
}

// The character at `position` (1-based) of a marking known to be valid UTF-8.
std::string_view characterAt(std::string_view text, int position)
{
    std::size_t i = 0;
    for (int k = 1; k < position; ++k)
        i += utf8SequenceLength(text, i);
    return text.substr(i, utf8SequenceLength(text, i));
}

std::string letterProblem(std::string_view letter)
{
    std::string message = positionName(1) + " (" + quotedText(letter) + ") nem feszültségbetű; ezek lehetnek:";
    for (const TVoltageCode &row : VoltageCodes) {
        message += ' ';
        message += row.letter;
    }
    if (letter.size() == 1) {
        // the commonest slip: the right letter in the wrong case
        const char c = letter[0];
        const char other = (c >= 'a' && c <= 'z')   ? static_cast<char>(c - 'a' + 'A')
                           : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                    : c;
        if (other != c && findVoltageCode(other))
            message += " (a kis- és a nagybetű különbözik)";
    }
    return message;
}

} // namespace

std::optional<std::string> markingProblem(std::string_view marking)
{
    const std::size_t characters = characterCount(marking);
    if (characters == std::string_view::npos)
        return std::string("nem érvényes UTF-8 szöveg");
    if (characters != 4)
        return "a jelölés 4 karakteres, ez " + std::to_string(characters) + " karakter";

    const std::string_view letter = characterAt(marking, 1);
    if (letter.size() != 1 || !findVoltageCode(letter[0]))
        return letterProblem(letter);

    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    for (int position = 2; position <= 4; ++position) {
        const std::string_view digit = characterAt(marking, position);
        const DigitPosition &accepted = *positions[position - 2];
        if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
            return positionName(position) + " (" + quotedText(digit) + ") nem számjegy";
        if (!accepted.accepts(digit[0] - '0'))
            return positionName(position) + " nem lehet " + std::string(digit) + ", csak " +
                   std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    return std::nullopt;
}
