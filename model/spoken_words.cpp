#include "spoken_words.h"

namespace {

// `text` without the ASCII blanks around it.
std::string trimmedAscii(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

std::string withArticle(std::string_view ordinal)
{
    // only the ordinals the window says, 1 to 9
    const bool vowel = !ordinal.empty() && (ordinal[0] == '1' || ordinal[0] == '5');
    return (vowel ? "az " : "a ") + std::string(ordinal);
}

std::string spokenCharacter(char32_t c)
{
    switch (c) {
    case U'e':
        return "kis e";
    case U'E':
        return "nagy E";
    case U' ':
        return "szóköz";
    default:
        break;
    }
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string spelledCode(std::string_view code)
{
    std::string out;
    for (const char c : code) {
        if (!out.empty())
            out += ' ';
        out += spokenCharacter(static_cast<unsigned char>(c));
    }
    return out;
}

std::string spokenVoltage(std::string_view voltageText)
{
    std::string number = trimmedAscii(voltageText);
    if (!number.empty() && number.back() == 'V')
        number.pop_back();
    return number + " volt";
}

std::string_view unitName(ValueUnit unit)
{
    switch (unit) {
    case ValueUnit::picofarad:
        return "pikofarad";
    case ValueUnit::nanofarad:
        return "nanofarad";
    case ValueUnit::microfarad:
        return "mikrofarad";
    case ValueUnit::millifarad:
        return "millifarad";
    }
    return "";
}
