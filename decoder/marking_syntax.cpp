#include "marking_syntax.h"

#include "marking_tables.h"
#include "quoted_text.h"

namespace {

// "az 1. karakter" but "a 2. karakter": the article follows the spoken ordinal
std::string positionName(int position)
{
    return (position == 1 ? "az " : "a ") + std::to_string(position) + ". karakter";
}

} // namespace

std::size_t utf8SequenceLengthAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // the second byte's range excludes overlong forms, surrogates and > U+10FFFF
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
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
    for (std::size_t i = 0; i < text.size(); ++reading.characters) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        if (length == 0)
            return MarkingReading{0, MarkingFault::notUtf8, 0, {}};
        if (reading.characters < 4)
            characters[reading.characters] = text.substr(i, length);
        i += length;
    }
    const auto fault = [&](MarkingFault what, int position) {
        reading.fault = what;
        reading.position = position;
        reading.character = characters[position - 1];
        return reading;
    };
    const std::size_t checked = reading.characters < 4 ? reading.characters : 4;
    if (checked >= 1) {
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
        if (!positions[k - 1]->accepts(digit[0] - '0'))
            return fault(MarkingFault::digitNotAccepted, position);
    }
    return reading;
}

std::optional<std::string> markingProblem(std::string_view marking)
{
    const MarkingReading reading = readMarking(marking);
    if (reading.fault == MarkingFault::notUtf8)
        return std::string("nem érvényes UTF-8 szöveg");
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
        for (const TVoltageCode &row : VoltageCodes) {
            message += ' ';
            message += row.letter;
        }
        return message;
    }
    case MarkingFault::notDigit:
        return positionName(reading.position) + " (" + quotedText(reading.character) + ") nem számjegy";
    case MarkingFault::digitNotAccepted: {
        const DigitPosition &accepted = *positions[reading.position - 2];
        return positionName(reading.position) + " nem lehet " + std::string(reading.character) + ", csak " +
               std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    }
    return std::nullopt;
}
