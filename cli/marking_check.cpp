/*
 * Words in Hungarian why a marking was refused, or returns nullopt when it holds. readMarking does
 * the examining and reports a fault, a position and the character there; the code here only picks
 * the sentence. The letters and digit ranges it names are read from the tables, so the messages
 * follow a change there.
 */
#include "marking_check.h"

#include "marking_syntax.h"
#include "marking_tables.h"
#include "quoted_text.h"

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
    // One byte only: the case arithmetic below works on ASCII, and a longer UTF-8 character has no
    // place in it.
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
    const MarkingReading reading = readMarking(marking);
    if (reading.fault == MarkingFault::notUtf8)
        return std::string("nem érvényes UTF-8 szöveg");
    // Tested before the faults of single characters, so a marking such as A4755 is told its length
    // and not what is wrong with one character.
    if (reading.characters != 4)
        return "a jelölés 4 karakteres, ez " + std::to_string(reading.characters) + " karakter";
    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    switch (reading.fault) {
    case MarkingFault::none:
    case MarkingFault::notUtf8:
        break;
    case MarkingFault::notVoltageLetter:
        return letterProblem(reading.character);
    case MarkingFault::notDigit:
        return positionName(reading.position) + " (" + quotedText(reading.character) + ") nem számjegy";
    case MarkingFault::digitNotAccepted: {
        // Position 1 is the letter, so the digits start at 2: position 2 gives index 0
        // (FirstDigits) and position 4 gives index 2 (ExponentDigits). This fault must come with a
        // position from 2 to 4.
        const DigitPosition &accepted = *positions[reading.position - 2];
        return positionName(reading.position) + " nem lehet " + std::string(reading.character) + ", csak " +
               std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    }
    return std::nullopt;
}
