#include "marking_check.h"

#include "marking_tables.h"
#include "text_safety.h"

namespace {

// "az 1. karakter" but "a 2. karakter": the article follows the spoken ordinal
std::string positionName(int position)
{
    return (position == 1 ? "az " : "a ") + std::to_string(position) + ". karakter";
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
    // the characters, split once
    std::string_view characters[4];
    std::size_t count = 0;
    for (std::size_t i = 0; i < marking.size(); ++count) {
        const std::size_t length = utf8SequenceLength(marking, i);
        if (length == 0)
            return std::string("nem érvényes UTF-8 szöveg");
        if (count < 4)
            characters[count] = marking.substr(i, length);
        i += length;
    }
    if (count != 4)
        return "a jelölés 4 karakteres, ez " + std::to_string(count) + " karakter";

    const std::string_view letter = characters[0];
    if (letter.size() != 1 || !findVoltageCode(letter[0]))
        return letterProblem(letter);

    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    for (int position = 2; position <= 4; ++position) {
        const std::string_view digit = characters[position - 1];
        const DigitPosition &accepted = *positions[position - 2];
        if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
            return positionName(position) + " (" + quotedText(digit) + ") nem számjegy";
        if (!accepted.accepts(digit[0] - '0'))
            return positionName(position) + " nem lehet " + std::string(digit) + ", csak " +
                   std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    return std::nullopt;
}
