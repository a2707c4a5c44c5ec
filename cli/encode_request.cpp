/*
 * Reads a typed request such as "47uF 16V" into an exact capacitance and an optional row of the
 * voltage table, and writes a capacitance back as text. parseEncodeRequest normalises the blanks,
 * then parseValue consumes the number and unit from the front of the view and parseVoltage gets
 * what is left. Each parser returns nullopt on success and otherwise the message for the user.
 * Digits stay decimal text with a power of ten, so no floating-point rounding enters.
 */
#include "encode_request.h"

#include <algorithm>
#include <array>

#include "marking_tables.h"
#include "text_safety.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Unit prefixes as people type them. "M" is not among them: it would be mega.
struct UnitPrefix {
    std::string_view text;
    // Power of ten over one picofarad: 6 for micro, as 1 uF is 10^6 pF.
    int exponent;
};
constexpr std::array<UnitPrefix, 9> unitPrefixes{{
    {"p", 0},
    {"P", 0},
    {"n", 3},
    {"N", 3},
    {"u", 6},
    {"U", 6},
    {"\u00B5", 6}, // micro sign
    {"\u03BC", 6}, // Greek mu
    {"m", 9},
}};

const UnitPrefix *prefixAt(std::string_view text)
{
    for (const UnitPrefix &prefix : unitPrefixes) {
        if (text.starts_with(prefix.text))
            return &prefix;
    }
    return nullptr;
}

bool isFarad(std::string_view text)
{
    return text.starts_with("F") || text.starts_with("f");
}

// Reads "digits[sep digits]" from the start of text; returns the characters used.
std::size_t readNumber(std::string_view text, std::string &digits, int &fractionDigits)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        digits += text[i++];
    // The separator is taken only when a digit follows. In "4,uF" the comma stays in the rest,
    // where parseValue finds no unit.
    if (i < text.size() && (text[i] == '.' || text[i] == ',') && i + 1 < text.size() && isDigit(text[i + 1])) {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    return i;
}

// "e-6", "E+3", "e6": an exponent written after a number
bool startsExponent(std::string_view text)
{
    if (text.size() < 2 || (text[0] != 'e' && text[0] != 'E'))
        return false;
    const std::size_t digit = (text[1] == '-' || text[1] == '+') ? 2 : 1;
    return digit < text.size() && isDigit(text[digit]);
}

std::string_view withoutLeadingSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::optional<std::string> parseValue(std::string_view &text, ExactCapacitance &value)
{
    std::string digits;
    int fractionDigits = 0;
    const std::size_t numberLength = readNumber(text, digits, fractionDigits);
    std::string_view rest = text.substr(numberLength);
    if (digits.empty())
        return "nem számmal kezdődik; például 4,7uF vagy 220 nF";
    // Tested before the unit, or "4.7e-6F" would be reported as lacking one. The quote ends at the
    // next blank or unit letter, here "4.7e-6".
    if (startsExponent(rest))
        return "a kitevős alak (" + quotedText(text.substr(0, text.find_first_of(" FfpPnNuUm", numberLength))) +
               ") nem használható; írja mértékegységgel, például 4,7uF vagy 470 nF";

    // Stays null only when farads is set; every other path without a prefix returns, so the
    // dereference below relies on this.
    const UnitPrefix *unit = nullptr;
    bool farads = false;
    // "4u7": the prefix glued to the number stands for its decimal point
    if (const UnitPrefix *prefix = prefixAt(rest);
        prefix && fractionDigits == 0 && rest.size() > prefix->text.size() && isDigit(rest[prefix->text.size()])) {
        rest.remove_prefix(prefix->text.size());
        while (!rest.empty() && isDigit(rest.front())) {
            digits += rest.front();
            ++fractionDigits;
            rest.remove_prefix(1);
        }
        unit = prefix;
    } else {
        rest = withoutLeadingSpace(rest);
        unit = prefixAt(rest);
        if (unit)
            rest.remove_prefix(unit->text.size());
        else if (isFarad(rest))
            farads = true;
        else if (rest.starts_with("M"))
            return "„M” nem mértékegység: a millifarad jele mF, a mikrofaradé uF vagy µF";
        else
            return "hiányzik a mértékegység (pF, nF, uF, µF, mF vagy F)";
    }
    // Takes the optional F after a prefix, so "47u" equals "47uF", and also the F of plain farads,
    // which was recognised above but not consumed.
    if (isFarad(rest))
        rest.remove_prefix(1);
    // A blank must part the unit from the voltage: "47uF16V" is refused.
    if (!rest.empty() && rest.front() != ' ')
        return "a mértékegység után ismeretlen szöveg áll";
    if (digits.size() > 40)
        return "túl sok számjegy";

    const int unitExponent = farads ? 12 : unit->exponent;
    // "4,7uF" and "4u7" both arrive as digits "47" with one fraction digit, giving 47 and 6 - 1 =
    // 5: 47 × 10^5 pF. The unit exponent goes along so that describe can answer in the unit typed.
    value = exactCapacitance(digits, unitExponent - fractionDigits, unitExponent);
    text = rest;
    return std::nullopt;
}

std::optional<std::string> parseVoltage(std::string_view text, const TVoltageCode *&voltage)
{
    // A lone character that is no code letter falls through and is tried as a number of volts.
    if (text.size() == 1) {
        voltage = findVoltageCode(text[0]);
        if (voltage)
            return std::nullopt;
    }
    std::string number(text);
    // "6V3" is 6,3V, as "4u7" is 4,7 uF
    if (const std::size_t v = number.find_first_of("Vv");
        v != std::string::npos && v > 0 && v + 1 < number.size() && isDigit(number[v - 1]) &&
        std::all_of(number.begin() + static_cast<std::ptrdiff_t>(v) + 1, number.end(), isDigit))
        number[v] = ',';
    else if (!number.empty() && (number.back() == 'V' || number.back() == 'v'))
        number.pop_back();
    // "16 V" has lost its V by now and would not match with the blank still at its end.
    while (!number.empty() && number.back() == ' ')
        number.pop_back();
    std::replace(number.begin(), number.end(), '.', ',');
    // "10,0V" is 10V
    if (number.find(',') != std::string::npos) {
        // Only numbers with a comma come here, or "10" would shrink to "1". The comma also stops
        // the loop before the string runs empty.
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == ',')
            number.pop_back();
    }
    std::string known;
    for (const TVoltageCode &row : VoltageCodes) {
        // Cuts the first and last character of the table's text to get the bare number; the list
        // for the message keeps the last one.
        const std::string_view volts = row.voltageText.substr(1, row.voltageText.size() - 2);
        if (!number.empty() && volts == number) {
            voltage = &row;
            return std::nullopt;
        }
        known += (known.empty() ? "" : " ") + std::string(row.voltageText.substr(1));
    }
    return "a feszültséghez (" + quotedText(text) + ") nincs kódbetű; lehet: " + known + ", vagy maga a betű";
}

} // namespace

// On a refusal the request may be partly filled, so use it only after nullopt. Without a voltage
// in the text, request.voltage keeps its default.
std::optional<std::string> parseEncodeRequest(std::string_view text, EncodeRequest &request)
{
    const std::string plain = withPlainSpaces(text);
    // A view into plain, which therefore has to outlive all the parsing below.
    std::string_view rest = trimmedBlanks(plain);
    if (rest.empty())
        return std::string("üres kérés; például: 47uF 16V");
    request = EncodeRequest{};
    if (auto problem = parseValue(rest, request.value))
        return problem;
    if (request.value.significand.empty())
        return std::string("a kapacitás nem lehet nulla");
    rest = trimmedBlanks(rest);
    if (!rest.empty()) {
        if (auto problem = parseVoltage(rest, request.voltage))
            return problem;
    }
    return std::nullopt;
}

std::string describe(const ExactCapacitance &value, std::string_view separator)
{
    static constexpr std::string_view units[] = {"pF", "nF", "uF", "mF", "F"};
    std::string number = exactDecimal(value, value.unitExponent);
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, separator);
    // Unit exponents go in steps of three, from 0 for pF to 12 for F, so 6 / 3 = 2 picks "uF".
    return number + " " + std::string(units[value.unitExponent / 3]);
}
