#include "spoken_words.h"

#include "blanks.h"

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
    std::string number(trimmedBlanks(voltageText));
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

std::string timesSaid(int number)
{
    // the last word read: the ones, or the tens for a round number
    static const char *const ones[] = {"", "szer", "szer", "szor", "szer", "ször", "szor", "szer", "szor", "szer"};
    static const char *const tens[] = {"", "szer", "szor", "szor", "szer", "szer", "szor", "szer", "szor", "szer"};
    const int last = number % 10;
    return std::to_string(number) + '-' + (last ? ones[last] : tens[(number / 10) % 10]);
}
