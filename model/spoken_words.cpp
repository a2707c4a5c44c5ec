/*
 * Puts codes, voltages, units and factors into the Hungarian words a screen reader is to say.
 * spelledCode builds on spokenCharacter, and factorSaid on timesSaid; each function returns its
 * own text and keeps no state. Suffixes are chosen from tables by the last word of the number as
 * it is read aloud, since Hungarian endings follow the vowels of that word.
 */
#include "spoken_words.h"

#include <cassert>

#include "blanks.h"
#include "marking_tables.h"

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
    // Anything else is encoded as UTF-8, six bits to each continuation byte: U+00E9 becomes 0xC3
    // 0xA9. The value is not checked for being a valid code point.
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
        // Without the cast, a byte from 0x80 up could be negative as a char and turn into a huge
        // code point.
        out += spokenCharacter(static_cast<unsigned char>(c));
    }
    return out;
}

std::string spokenVoltage(std::string_view voltageText)
{
    std::string number(trimmedBlanks(voltageText));
    // Only one closing V is taken off, so "10V" becomes "10 volt".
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
    // 47 ends in 7 and gives "47-szer"; 20 ends in 0, so its tens digit decides and gives
    // "20-szor". A number ending in 00 would get no suffix, which the two-digit mantissa of
    // factorSaid rules out.
    const int last = number % 10;
    return std::to_string(number) + '-' + (last ? ones[last] : tens[(number / 10) % 10]);
}

std::string factorSaid(int mantissa, int exponentDigit)
{
    assert(mantissa >= 10 && mantissa <= 99 && ExponentDigits.accepts(exponentDigit));
    // The digit is an index into the table of powers, not the power itself.
    const int power = ExponentFactors[static_cast<std::size_t>(exponentDigit)];
    if (power == 0)
        return std::to_string(mantissa);
    // 10, 100, 1000, 10 000, 100 000: a one and zeros, a blank before the
    // last three from five digits on, as Hungarian groups them
    const int zeros = power < 0 ? -power : power;
    std::string factor = "1" + std::string(static_cast<std::size_t>(zeros), '0');
    // One blank is enough up to six digits: five zeros give "100 000".
    if (factor.size() >= 5)
        factor.insert(factor.size() - 3, 1, ' ');
    if (power > 0)
        return timesSaid(mantissa) + ' ' + factor;
    // "with" takes the suffix of the factor's last word: tízzel, százzal,
    // ezerrel (tízezerrel, százezerrel)
    static const char *const with[] = {"", "zel", "zal", "rel", "rel", "rel"};
    // The suffix is indexed by the count of zeros, so the table covers powers down to -5. A
    // mantissa of 10 with power -2 gives "10 osztva 100-zal".
    return std::to_string(mantissa) + " osztva " + factor + '-' + with[zeros];
}
