#include "marking_encoder.h"

#include <algorithm>
#include <array>

#include "code_entry.h"
#include "text.h"
#include "marking_tables.h"
#include "value_line.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Strips leading and trailing zeros, moving the exponent along.
ExactCapacitance normalised(std::string digits, int exponent, int unitExponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {"", 0, unitExponent};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {digits, exponent, unitExponent};
}

// Unit prefixes as people type them. "M" is not among them: it would be mega.
struct UnitPrefix {
    std::string_view text;
    int exponent;
};
constexpr std::array<UnitPrefix, 9> unitPrefixes{{
    {"p", 0}, {"P", 0}, {"n", 3}, {"N", 3}, {"u", 6}, {"U", 6},
    {"\u00B5", 6}, // micro sign
    {"\u03BC", 6}, // Greek mu
    {"m", 9},
}};

const UnitPrefix *prefixAt(std::string_view text)
{
    for (const UnitPrefix &prefix : unitPrefixes) {
        if (startsWith(text, prefix.text))
            return &prefix;
    }
    return nullptr;
}

bool isFarad(std::string_view text)
{
    return startsWith(text, "F") || startsWith(text, "f");
}

// Reads "digits[sep digits]" from the start of text; returns the characters used.
std::size_t readNumber(std::string_view text, std::string &digits, int &fractionDigits)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        digits += text[i++];
    if (i < text.size() && (text[i] == '.' || text[i] == ',') && i + 1 < text.size() && isDigit(text[i + 1])) {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    return i;
}

std::string_view withoutLeadingSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::optional<std::string> parseValue(std::string_view &text, ExactCapacitance &value)
{
    std::string digits;
    int fractionDigits = 0;
    std::string_view rest = text.substr(readNumber(text, digits, fractionDigits));
    if (digits.empty())
        return "nem számmal kezdődik; például 4,7uF vagy 220 nF";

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
        else if (startsWith(rest, "M"))
            return "„M” nem mértékegység: a millifarad jele mF, a mikrofaradé uF vagy µF";
        else
            return "hiányzik a mértékegység (pF, nF, uF, µF, mF vagy F)";
    }
    if (isFarad(rest))
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
        return "a mértékegység után ismeretlen szöveg áll";
    if (digits.size() > 40)
        return "túl sok számjegy";

    const int unitExponent = farads ? 12 : unit->exponent;
    value = normalised(digits, unitExponent - fractionDigits, unitExponent);
    text = rest;
    return std::nullopt;
}

std::optional<std::string> parseVoltage(std::string_view text, const TVoltageCode *&voltage)
{
    if (text.size() == 1) {
        voltage = findVoltageCode(text[0]);
        if (voltage)
            return std::nullopt;
    }
    std::string number(text);
    if (!number.empty() && (number.back() == 'V' || number.back() == 'v'))
        number.pop_back();
    number = std::string(trimmed(number));
    std::replace(number.begin(), number.end(), '.', ',');
    // "10,0V" is 10V
    if (const auto comma = number.find(','); comma != std::string::npos) {
        while (number.back() == '0')
            number.pop_back();
        if (number.back() == ',')
            number.pop_back();
    }
    for (const TVoltageCode &row : VoltageCodes) {
        const std::string_view volts = row.voltageText.substr(1, row.voltageText.size() - 2);
        if (!number.empty() && volts == number) {
            voltage = &row;
            return std::nullopt;
        }
    }
    return "a feszültséghez („" + std::string(text) +
           "”) nincs kódbetű; lehet: 2,5V 4V 6,3V 10V 16V 20V 25V 35V 50V, vagy maga a betű";
}

// Leading-digit exponent: the power of ten of the value's first digit.
int magnitude(const ExactCapacitance &v)
{
    return static_cast<int>(v.significand.size()) - 1 + v.exponent;
}

// -1, 0, 1 as a is below, equal to or above b; both non-zero.
int compare(const ExactCapacitance &a, const ExactCapacitance &b)
{
    if (magnitude(a) != magnitude(b))
        return magnitude(a) < magnitude(b) ? -1 : 1;
    const std::size_t length = std::max(a.significand.size(), b.significand.size());
    std::string x = a.significand, y = b.significand;
    x.resize(length, '0');
    y.resize(length, '0');
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The value rounded half up at two decimals of the unit 10^unitExponent pF,
// as digits with the point: "4.70".
std::string exactFixed2(const ExactCapacitance &v, int unitExponent)
{
    // hundredths of the unit: significand * 10^(exponent - unitExponent + 2)
    const int shift = v.exponent - unitExponent + 2;
    std::string digits = v.significand.empty() ? "0" : v.significand;
    if (shift >= 0) {
        digits.append(static_cast<std::size_t>(shift), '0');
    } else {
        const std::size_t drop = static_cast<std::size_t>(-shift);
        bool roundUp = false;
        if (drop > digits.size()) {
            digits = "0";
        } else {
            roundUp = digits[digits.size() - drop] >= '5';
            digits.erase(digits.size() - drop);
            if (digits.empty())
                digits = "0";
        }
        if (roundUp) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0)
                digits.insert(0, "1");
            else
                ++digits[i - 1];
        }
    }
    while (digits.size() < 3)
        digits.insert(0, "0");
    return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}

long double powerOfTen(int n)
{
    long double p = 1.0L;
    for (int i = 0; i < (n < 0 ? -n : n); ++i)
        p *= 10.0L;
    return n < 0 ? 1.0L / p : p;
}

} // namespace

std::optional<std::string> parseEncodeRequest(std::string_view text, EncodeRequest &request)
{
    std::string_view rest = trimmed(text);
    if (rest.empty())
        return std::string("üres kérés; például: 47uF 16V");
    request = EncodeRequest{};
    if (auto problem = parseValue(rest, request.value))
        return problem;
    if (request.value.significand.empty())
        return std::string("a kapacitás nem lehet nulla");
    rest = trimmed(rest);
    request.voltage = nullptr;
    if (!rest.empty()) {
        if (auto problem = parseVoltage(rest, request.voltage))
            return problem;
    }
    return std::nullopt;
}

std::string MarkingDigits::text() const
{
    return {static_cast<char>('0' + first), static_cast<char>('0' + second), static_cast<char>('0' + exponent)};
}

ExactCapacitance MarkingDigits::value() const
{
    // m * 10^(4 - d) µF = m * 10^(10 - d) pF
    return normalised(std::string{static_cast<char>('0' + first), static_cast<char>('0' + second)}, 10 - exponent,
                      6);
}

std::optional<MarkingDigits> digitsFor(const ExactCapacitance &value)
{
    if (value.significand.empty() || value.significand.size() > 2)
        return std::nullopt;
    // as m * 10^j with m of two digits
    const int first = value.significand[0] - '0';
    const int second = value.significand.size() > 1 ? value.significand[1] - '0' : 0;
    const int j = value.exponent - (value.significand.size() > 1 ? 0 : 1);
    const int d = 10 - j;
    if (!FirstDigits.accepts(first) || !ExponentDigits.accepts(d))
        return std::nullopt;
    return MarkingDigits{first, second, d};
}

NearestMarkings nearestMarkings(const ExactCapacitance &value)
{
    NearestMarkings nearest;
    std::optional<ExactCapacitance> below, above;
    for (int d = ExponentDigits.first; d <= ExponentDigits.last; ++d) {
        for (int first = FirstDigits.first; first <= FirstDigits.last; ++first) {
            for (int second = SecondDigits.first; second <= SecondDigits.last; ++second) {
                const MarkingDigits digits{first, second, d};
                const ExactCapacitance candidate = digits.value();
                const int order = compare(candidate, value);
                if (order < 0 && (!below || compare(candidate, *below) > 0)) {
                    below = candidate;
                    nearest.below = digits;
                } else if (order > 0 && (!above || compare(candidate, *above) < 0)) {
                    above = candidate;
                    nearest.above = digits;
                }
            }
        }
    }
    return nearest;
}

bool decodesTo(const TVoltageCode &row, const MarkingDigits &digits, const ExactCapacitance &value)
{
    const TCodeEntry entry = enteredCode(row, digits.first, digits.second, digits.exponent);
    const long double microfarads = static_cast<long double>(entry.Capacitance);
    if (FormatFixed2(microfarads * powerOfTen(6 - value.unitExponent), ".") != exactFixed2(value, value.unitExponent))
        return false;
    // and the value line shows exactly this value: "Érték: 4.70 uF " -> "4.70", "uF"
    const std::string line = BuildValueLine(entry.Capacitance, "", "", ".");
    const std::size_t numberStart = line.find(' ') + 1;
    const std::size_t unitStart = line.find(' ', numberStart) + 1;
    const std::string number = line.substr(numberStart, unitStart - 1 - numberStart);
    const std::string unit = line.substr(unitStart, 2);
    static constexpr std::string_view units[] = {"pF", "nF", "uF", "mF"};
    for (int i = 0; i < 4; ++i) {
        if (unit == units[i])
            return number == exactFixed2(value, 3 * i);
    }
    return false;
}

std::string describe(const ExactCapacitance &value, std::string_view separator)
{
    static constexpr std::string_view units[] = {"pF", "nF", "uF", "mF", "F"};
    std::string number = exactFixed2(value, value.unitExponent);
    // show what was meant, not two decimals: 4,7 uF; 0,0000047 F
    const int shift = value.exponent - value.unitExponent;
    if (shift < -2) {
        std::string digits = value.significand;
        const std::size_t decimals = static_cast<std::size_t>(-shift);
        if (digits.size() <= decimals)
            digits.insert(0, decimals - digits.size() + 1, '0');
        number = digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
    }
    while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.')) {
        const bool point = number.back() == '.';
        number.pop_back();
        if (point)
            break;
    }
    if (const auto point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, separator);
    return number + " " + std::string(units[value.unitExponent / 3]);
}
