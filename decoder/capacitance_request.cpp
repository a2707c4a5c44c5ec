#include "capacitance_request.h"

#include <algorithm>
#include <array>
#include <vector>

#include "blanks.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "quoted_text.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Unit prefixes as people type them. "M" is not among them: it would be mega.
struct UnitPrefix {
    std::string_view text;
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

// The digits of another script at the start of `text`, "" when none.
std::string_view otherDigitsAt(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
        const std::size_t length = utf8SequenceLengthAt(text, end);
        if (length == 0 || otherScriptDigit(utf8CodePointAt(text, end, length)) < 0)
            break;
        end += length;
    }
    return text.substr(0, end);
}

std::string otherDigitsProblem(std::string_view digits, std::string_view example = "47uF")
{
    return "a számjegyek (" + quotedText(digits) + ") nem 0–9 közöttiek; írja a számot 0–9 számjegyekkel, például " +
           std::string(example);
}

// The old way of writing a unit, which a value must not be read as: "mfd"
// and "MFD" are microfarads (not millifarads), "mmfd" picofarads.
struct OldUnit {
    std::string_view text;    // lower case
    std::string_view meaning; // what it stands for, as the object of "jelent"
    std::string_view unit;
};
constexpr std::array<OldUnit, 6> oldUnits{{
    {"mmfd", "pikofaradot", "pF"},
    {"\u00B5\u00B5f", "pikofaradot", "pF"},
    {"mfd", "mikrofaradot", "uF"},
    {"ufd", "mikrofaradot", "uF"},
    {"\u00B5fd", "mikrofaradot", "uF"},
    {"\u03BCfd", "mikrofaradot", "uF"},
}};

// The old unit `word` (up to the next space) is, if any.
const OldUnit *oldUnitOf(std::string_view word)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const OldUnit &unit : oldUnits) {
        if (std::equal(word.begin(), word.end(), unit.text.begin(), unit.text.end(),
                       [&](char a, char b) { return lower(a) == b; }))
            return &unit;
    }
    return nullptr;
}

// A number as written: its digits, how many of them follow the decimal
// separator, and how many bytes of the text it took.
struct Number {
    std::string digits;
    int fractionDigits = 0;
    std::size_t length = 0;
};

// How many of the number's digits say something: leading zeros (of the
// whole part and, in 0,0047, of the fraction) and trailing zeros of the
// fraction do not.
std::size_t significantDigits(const Number &number)
{
    std::size_t leading = 0, trailing = 0;
    while (leading < number.digits.size() && number.digits[leading] == '0')
        ++leading;
    if (leading == number.digits.size())
        return 0;
    while (trailing < static_cast<std::size_t>(number.fractionDigits) &&
           number.digits[number.digits.size() - 1 - trailing] == '0')
        ++trailing;
    return number.digits.size() - leading - trailing;
}

std::string_view withoutLeadingSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::size_t digitRunAt(std::string_view text, std::size_t i)
{
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - i;
}

// de_CH groups by U+2019, which keyboards type as "'"
constexpr std::array<std::string_view, 2> apostrophes{"'", "\u2019"};

bool isApostrophe(std::string_view text)
{
    return std::find(apostrophes.begin(), apostrophes.end(), text) != apostrophes.end();
}

// The separator at text[i] that may stand inside a number: "." and "," (a
// decimal separator or a grouping, as people write them), the locale's own
// decimal and grouping characters, and a space; "" when none.
std::string_view separatorAt(std::string_view text, std::size_t i, const NumberFormat &format)
{
    const std::string_view rest = text.substr(i);
    if (rest.starts_with('.') || rest.starts_with(',') || rest.starts_with(' '))
        return rest.substr(0, 1);
    for (const std::string_view own : {std::string_view(format.decimal), std::string_view(format.grouping)}) {
        if (!own.empty() && rest.starts_with(own))
            return rest.substr(0, own.size());
    }
    if (isApostrophe(format.grouping)) {
        for (const std::string_view apostrophe : apostrophes) {
            if (rest.starts_with(apostrophe))
                return rest.substr(0, apostrophe.size());
        }
    }
    return {};
}

bool isDecimalSeparator(std::string_view separator, const NumberFormat &format)
{
    return separator == "." || separator == "," || separator == format.decimal;
}

// The locale's grouping character, unless it is a blank, which a request
// always may group by (requests get plain spaces for every blank).
bool isOwnGrouping(std::string_view separator, const NumberFormat &format)
{
    if (isApostrophe(format.grouping))
        return isApostrophe(separator);
    return !format.grouping.empty() && separator == format.grouping && trimmedBlanks(format.grouping).size() != 0;
}

// "2,2" for "2,200": the number read with its separator as a decimal one
std::string asDecimal(std::string_view whole, std::string_view separator, std::string_view fraction)
{
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    return std::string(whole) + (fraction.empty() ? "" : std::string(separator) + std::string(fraction));
}

std::string unreadableNumber(std::string_view written, const NumberFormat &format)
{
    std::string grouping = "szóköz";
    if (!format.grouping.empty() && trimmedBlanks(format.grouping).size() != 0)
        grouping += " vagy " + quotedText(format.grouping);
    return "a szám (" + quotedText(written) + ") nem olvasható: egy tizedesjel állhat benne, az egész részt csak " +
           grouping + " tagolhatja, hármas csoportokban";
}

// Reads the number at the start of `text`: digits, grouped in threes by
// spaces or by the locale's grouping character, then a decimal separator and
// more digits. A lone "." or "," before exactly three digits, after one to
// three that do not start with 0, might be either, and is refused with both
// readings rather than guessed. Returns the reason when the number is wrong.
std::optional<std::string> readNumber(std::string_view text, const NumberFormat &format, Number &number,
                                      std::string_view example = "5uF vagy 5,5uF")
{
    number = Number{};
    std::size_t i = digitRunAt(text, 0);
    if (i == 0) {
        // ".1uF", as US data sheets and shops write it, or ",1uF" where ","
        // is the decimal separator: a fraction alone, never a grouping
        const std::string_view separator = separatorAt(text, 0, format);
        const bool decimal = separator == "." || (separator == format.decimal && separator != " ");
        const std::size_t run = separator.empty() ? 0 : digitRunAt(text, separator.size());
        if (run == 0)
            return std::nullopt; // no number: the caller says so
        const std::size_t end = separator.size() + run;
        if (!decimal)
            return "a szám (" + quotedText(text.substr(0, end)) + ") nem kezdődhet ezzel: " + quotedText(separator) +
                   "; írja 0" + std::string(separator) + std::string(text.substr(separator.size(), run)) + " alakban";
        if (const std::string_view next = separatorAt(text, end, format);
            !next.empty() && next != " " && digitRunAt(text, end + next.size()) != 0)
            return unreadableNumber(text.substr(0, end + next.size() + digitRunAt(text, end + next.size())), format);
        number.digits = "0" + std::string(text.substr(separator.size(), run));
        number.fractionDigits = static_cast<int>(run);
        number.length = end;
        return std::nullopt;
    }
    const std::string_view firstRun = text.substr(0, i);
    // the separators after the first run, and the digits after each
    struct Part {
        std::string_view separator;
        std::string_view digits;
    };
    std::vector<Part> parts;
    bool spaceGroups = false;
    for (;;) {
        const std::string_view separator = separatorAt(text, i, format);
        if (separator.empty())
            break;
        const std::size_t run = digitRunAt(text, i + separator.size());
        if (separator == " ") {
            // a space groups only three digits, after a whole part of one to
            // three and before anything else; otherwise it ends the number,
            // unless the digits after it run into a unit ("12 34uF")
            if (run != 3 || !parts.empty() || firstRun.size() > 3 || firstRun[0] == '0') {
                const std::string_view after = withoutLeadingSpace(text.substr(i + separator.size() + run));
                if (run != 0 && (prefixAt(after) || isFarad(after)))
                    return unreadableNumber(text.substr(0, i + separator.size() + run), format);
                break;
            }
            spaceGroups = true;
        } else if (run == 0) {
            return "a számban (" + quotedText(text.substr(0, i + separator.size())) + ") a(z) " +
                   quotedText(separator) + " után nincs számjegy; például " + std::string(example);
        }
        if (separator != " ")
            parts.push_back({separator, text.substr(i + separator.size(), run)});
        number.digits += text.substr(i + separator.size(), run);
        i += separator.size() + run;
    }
    number.digits.insert(0, firstRun);
    number.length = i;
    const std::string_view written = text.substr(0, i);

    const bool groupable = firstRun.size() <= 3 && firstRun[0] != '0';
    if (parts.size() == 1 && !spaceGroups && (parts[0].separator == "." || parts[0].separator == ",") &&
        parts[0].digits.size() == 3 && groupable) {
        const std::string decimal = asDecimal(firstRun, parts[0].separator, parts[0].digits);
        const std::string grouped = std::string(firstRun) + std::string(parts[0].digits);
        return "a(z) " + quotedText(written) + " kétféleképpen érthető: a(z) " + quotedText(parts[0].separator) +
               " tizedesjel (" + decimal + ") vagy ezreselválasztó (" + grouped + "); írja " + decimal + " vagy " +
               grouped + " alakban";
    }
    // the locale's grouping before at most one decimal separator, or just
    // the decimal separator. Before the locale's own decimal separator the
    // other of "." and "," can only be a grouping ("2.200,5" under hu_HU,
    // whose grouping is "." in one C library and U+00A0 in Windows).
    const bool ownDecimalLast = parts.size() >= 2 && parts.back().separator == format.decimal;
    // Where the locale groups by a blank, the other of "." and "," twice or
    // more can only be a grouping: "2.200.000" under Windows' hu-HU, which
    // groups by U+00A0 where the C library groups hu_HU by ".", reads alike.
    const bool blankGrouping = !format.grouping.empty() && trimmedBlanks(format.grouping).empty();
    const bool repeatedOther = blankGrouping && parts.size() >= 2 &&
                               (parts[0].separator == "." || parts[0].separator == ",") &&
                               parts[0].separator != format.decimal && parts[1].separator == parts[0].separator;
    const auto groupsBy = [&](std::string_view separator) {
        return isOwnGrouping(separator, format) ||
               ((ownDecimalLast || repeatedOther) && (separator == "." || separator == ",") &&
                separator != format.decimal);
    };
    std::size_t groups = 0;
    while (groupable && !spaceGroups && groups < parts.size() && groupsBy(parts[groups].separator) &&
           parts[groups].separator == parts[0].separator && parts[groups].digits.size() == 3)
        ++groups;
    const std::size_t rest = parts.size() - groups;
    const bool decimalLast =
        rest == 0 || (rest == 1 && (groups == 0 ? isDecimalSeparator(parts.back().separator, format)
                                                : parts.back().separator == format.decimal));
    if (!decimalLast)
        return unreadableNumber(written, format);
    if (rest == 1)
        number.fractionDigits = static_cast<int>(parts.back().digits.size());
    return std::nullopt;
}

// "e-6", "E+3", "e6": an exponent written after a number
bool startsExponent(std::string_view text)
{
    if (text.size() < 2 || (text[0] != 'e' && text[0] != 'E'))
        return false;
    const std::size_t digit = (text[1] == '-' || text[1] == '+') ? 2 : 1;
    return digit < text.size() && isDigit(text[digit]);
}

// The word at the start of `text`, up to a space.
std::string_view wordAt(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

// The minus signs and dashes a word processor or a data sheet puts where a
// minus goes.
constexpr std::array<std::string_view, 7> minusSigns{"-", "\u2212", "\u2010", "\u2011", "\u2012", "\u2013", "\uFE63"};

std::size_t minusLengthAt(std::string_view text)
{
    for (const std::string_view minus : minusSigns) {
        if (text.starts_with(minus))
            return minus.size();
    }
    return 0;
}

// "x10^-6", "×10⁻⁶", "*10^3": a power of ten written after a number, its
// length in bytes, or 0.
std::size_t powerOfTenLength(std::string_view text)
{
    std::size_t i = 0;
    for (const std::string_view times : {"x", "X", "*", "\u00D7", "\u22C5", "\u00B7"}) {
        if (text.starts_with(times)) {
            i = times.size();
            break;
        }
    }
    if (i == 0)
        return 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (text.substr(i, 2) != "10")
        return 0;
    i += 2;
    static constexpr std::string_view exponentParts[] = {
        "^",      "-",      "+",      "\u2212", "\u207B", "\u207A", "\u2070", "\u00B9", "\u00B2",
        "\u00B3", "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079", "0",      "1",
        "2",      "3",      "4",      "5",      "6",      "7",      "8",      "9"};
    const std::size_t digitsStart = i;
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view part : exponentParts) {
            if (text.substr(i).starts_with(part)) {
                i += part.size();
                more = true;
                break;
            }
        }
    }
    return i > digitsStart ? i : 0;
}

// The unit characters of CJK compatibility ("㎌"), one character for two.
struct SquaredUnit {
    std::string_view text;
    std::string_view letters;
};
constexpr std::array<SquaredUnit, 3> squaredUnits{{
    {"\u338A", "pF"},
    {"\u338B", "nF"},
    {"\u338C", "µF"},
}};

// Prefixes of the SI that no capacitor here is given in.
struct OtherPrefix {
    char letter;
    std::string_view name;
};
constexpr std::array<OtherPrefix, 13> otherPrefixes{{
    {'k', "kilo"},
    {'K', "kilo"},
    {'G', "giga"},
    {'T', "tera"},
    {'h', "hekto"},
    {'d', "deci"},
    {'c', "centi"},
    {'f', "femto"},
    {'a', "atto"},
    {'z', "zepto"},
    {'y', "yokto"},
    {'r', "ronto"},
    {'q', "quecto"},
}};

// The prefix of `rest` when it is one of those, before F: "kF", "fF".
const OtherPrefix *otherPrefixAt(std::string_view rest)
{
    if (rest.size() < 2 || !isFarad(rest.substr(1)))
        return nullptr;
    for (const OtherPrefix &prefix : otherPrefixes) {
        if (rest[0] == prefix.letter && (rest.size() == 2 || rest[2] == ' ' || rest[2] == '/'))
            return &prefix;
    }
    return nullptr;
}

std::optional<std::string> parseValue(std::string_view &text, const NumberFormat &format, ExactCapacitance &value)
{
    // "+4,7uF" is 4,7uF; "-4,7uF" (or "−4,7uF", with a typographic minus) no capacitance
    if (const std::size_t minus = minusLengthAt(text); text.starts_with('+') || minus != 0) {
        const std::size_t sign = minus != 0 ? minus : 1;
        Number signless;
        const bool number = !readNumber(text.substr(sign), format, signless) && !signless.digits.empty();
        if (number && minus != 0)
            return std::string("a kapacitás nem lehet negatív");
        if (number)
            text.remove_prefix(1);
    }
    if (const std::string_view other = otherDigitsAt(text); !other.empty())
        return otherDigitsProblem(other);
    Number number;
    if (auto problem = readNumber(text, format, number))
        return problem;
    std::string digits = number.digits;
    int fractionDigits = number.fractionDigits;
    std::string_view rest = text.substr(number.length);
    if (digits.empty())
        return "nem számmal kezdődik; például 4,7uF vagy 220 nF";
    const std::string_view written = text.substr(0, number.length);
    const std::string_view afterSpace = withoutLeadingSpace(rest);
    if (const std::string_view exponent = startsExponent(rest) ? rest : afterSpace; startsExponent(exponent)) {
        const std::size_t digit = (exponent[1] == '-' || exponent[1] == '+') ? 2 : 1;
        const std::size_t end =
            static_cast<std::size_t>(exponent.data() - text.data()) + digit + digitRunAt(exponent, digit);
        return "a kitevős alak (" + quotedText(text.substr(0, end)) +
               ") nem használható; írja mértékegységgel, például 4,7uF vagy 470 nF";
    }
    if (const std::size_t power = powerOfTenLength(afterSpace); power != 0) {
        const std::size_t end = static_cast<std::size_t>(afterSpace.data() - text.data()) + power;
        return "a tízhatványos alak (" + quotedText(text.substr(0, end)) +
               ") nem használható; írja mértékegységgel, például 4,7uF vagy 470 nF";
    }
    if (const std::string_view other = otherDigitsAt(rest); !other.empty())
        return otherDigitsProblem(std::string(written) + std::string(other));
    if (const OldUnit *old = oldUnitOf(wordAt(afterSpace)))
        return "a(z) " + quotedText(wordAt(afterSpace)) + " régi jelölés, " + std::string(old->meaning) +
               " jelent; írja " + std::string(written) + std::string(old->unit) + " alakban";
    // "10V 4,7uF": the voltage first
    if (const std::string_view word = wordAt(afterSpace); (word == "V" || word == "v") && afterSpace.size() > 1) {
        const std::string voltage = std::string(written) + (rest.starts_with(' ') ? " " : "") + std::string(word);
        const std::string_view after = withoutLeadingSpace(afterSpace.substr(word.size()));
        return "elöl a feszültség (" + quotedText(voltage) + ") áll: előbb a kapacitás jön, aztán a feszültség; írja " +
               quotedText(std::string(after) + " " + voltage) + " alakban";
    }

    const UnitPrefix *unit = nullptr;
    bool farads = false;
    std::size_t gluedDigits = 0; // after the prefix in "4u7"
    // "4u7": the prefix glued to the number stands for its decimal point
    if (const UnitPrefix *prefix = prefixAt(rest); prefix && digits.size() == number.length &&
                                                   rest.size() > prefix->text.size() &&
                                                   isDigit(rest[prefix->text.size()])) {
        rest.remove_prefix(prefix->text.size());
        gluedDigits = digitRunAt(rest, 0);
        while (!rest.empty() && isDigit(rest.front())) {
            number.digits += rest.front();
            ++number.fractionDigits;
            rest.remove_prefix(1);
        }
        digits = number.digits;
        fractionDigits = number.fractionDigits;
        unit = prefix;
    } else {
        rest = withoutLeadingSpace(rest);
        unit = prefixAt(rest);
        if (const OtherPrefix *other = otherPrefixAt(rest))
            return "a(z) „" + std::string(1, other->letter) + "” (" + std::string(other->name) +
                   ") előtag itt nem használható; a kapacitás mértékegysége pF, nF, uF, µF, mF vagy F";
        const auto squared = std::find_if(squaredUnits.begin(), squaredUnits.end(),
                                          [&](const SquaredUnit &s) { return rest.starts_with(s.text); });
        if (squared != squaredUnits.end())
            return "a(z) „" + std::string(squared->text) +
                   "” egyetlen összevont jel; írja betűkkel: " + std::string(written) + std::string(squared->letters);
        if (unit && rest.size() > unit->text.size() + 1 && rest[unit->text.size()] == ' ' &&
            isFarad(rest.substr(unit->text.size() + 1)) &&
            (rest.size() == unit->text.size() + 2 || rest[unit->text.size() + 2] == ' '))
            return "a mértékegységben szóköz áll (" + quotedText(rest.substr(0, unit->text.size() + 2)) +
                   "); írja egybe: " + std::string(written) + std::string(unit->text) + "F";
        if (unit)
            rest.remove_prefix(unit->text.size());
        else if (isFarad(rest))
            farads = true;
        else if (rest.starts_with("M"))
            return "„M” nem mértékegység: a millifarad jele mF, a mikrofaradé uF vagy µF";
        else if (const std::size_t length = rest.empty() ? 0 : utf8SequenceLengthAt(rest, 0);
                 length != 0 && rest.data() == text.data() + number.length && digitRunAt(rest, length) != 0)
            // a character that no locale here groups by, inside the number ("2_200uF")
            return unreadableNumber(text.substr(0, number.length + length + digitRunAt(rest, length)), format);
        else
            return "hiányzik a mértékegység (pF, nF, uF, µF, mF vagy F)";
    }
    const bool faradWritten = isFarad(rest);
    if (faradWritten)
        rest.remove_prefix(1);
    // shop forms: "220uF/16V", "4.7uF,10V", "4u7/16", and "4.7uF10V", where
    // the F ends the value
    // "/" and "," are the voltage's to take (parseEncodeRequest)
    const bool separated = rest.starts_with('/') || rest.starts_with(',');
    if (separated) {
    } else if (!rest.empty() && isDigit(rest.front())) {
        if (!faradWritten)
            return "nem egyértelmű, hol kezdődik a feszültség: hiányzik előle a szóköz; írja " +
                   quotedText(std::string(written) + std::string(unit->text) + " " + std::string(rest)) + " alakban";
    } else if ((rest.starts_with('V') || rest.starts_with('v')) && gluedDigits >= 2) {
        // "4u716V": the digits after the prefix run into the voltage's
        return std::string("nem egyértelmű, hol kezdődik a feszültség: hiányzik előle a szóköz; például 4u7 16V");
    }
    if (!separated && !rest.empty() && rest.front() != ' ' && !isDigit(rest.front()))
        return "a mértékegység után ismeretlen szöveg áll";
    if (significantDigits(number) > 40)
        return "túl sok számjegy";

    const int unitExponent = farads ? 12 : unit->exponent;
    value = exactCapacitance(digits, unitExponent - fractionDigits, unitExponent);
    text = rest;
    return std::nullopt;
}

std::optional<std::string> parseVoltage(std::string_view text, const NumberFormat &format, const TVoltageCode *&voltage)
{
    if (text.size() == 1) {
        voltage = readVoltageLetter(static_cast<unsigned char>(text[0]));
        if (voltage)
            return std::nullopt;
    }
    if (const std::string_view other = otherDigitsAt(text); !other.empty())
        return otherDigitsProblem(other, "16V");
    // "А" (Cyrillic) for A: the letter named for what it is
    if (const std::string alike = lookAlikeLetter(text); !alike.empty())
        return "a feszültség betűje (" + quotedText(text) + ", " + alike + "; a feszültségbetűk latin betűk";
    if (text.starts_with('+') && text.size() > 1 && isDigit(text[1]))
        text.remove_prefix(1);
    Number number;
    bool known = false;
    // "6V3" is 6,3V, as "4u7" is 4,7 uF
    if (const std::size_t v = text.find_first_of("Vv"); v != std::string_view::npos && v > 0 && v + 1 < text.size() &&
                                                        digitRunAt(text, 0) == v &&
                                                        digitRunAt(text, v + 1) == text.size() - v - 1) {
        number.digits = std::string(text.substr(0, v)) + std::string(text.substr(v + 1));
        number.fractionDigits = static_cast<int>(text.size() - v - 1);
        known = true;
    } else if (digitRunAt(text, 0) != 0) {
        // as strict as the value: "50.V" is refused for its number
        if (auto problem = readNumber(text, format, number, "16V vagy 6,3V"))
            return problem;
        const std::string_view unit = withoutLeadingSpace(text.substr(number.length));
        known = unit.empty() || unit == "V" || unit == "v";
    }
    if (known && significantDigits(number) <= 40) {
        // the number as the table writes it: "6,3", "10", never "10,0"
        const std::size_t whole = number.digits.size() - static_cast<std::size_t>(number.fractionDigits);
        std::string written = number.digits.substr(0, whole);
        written.erase(0, std::min(written.find_first_not_of('0'), written.size()));
        if (written.empty())
            written = "0";
        std::string fraction = number.digits.substr(whole);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            written += "," + fraction;
        for (const TVoltageCode &row : VoltageCodes) {
            if (row.voltageText.substr(1, row.voltageText.size() - 2) == written) {
                voltage = &row;
                return std::nullopt;
            }
        }
    }
    std::string volts;
    for (const TVoltageCode &row : VoltageCodes)
        volts += (volts.empty() ? "" : " ") + std::string(row.voltageText.substr(1));
    return "a feszültséghez (" + quotedText(text) + ") nincs kódbetű; lehet: " + volts + ", vagy maga a betű";
}

} // namespace

std::optional<std::string> parseEncodeRequest(std::string_view text, const NumberFormat &format, EncodeRequest &request)
{
    const std::string plain = withPlainSpaces(text);
    std::string_view rest = trimmedBlanks(plain);
    if (rest.empty())
        return std::string("üres kérés; például: 47uF 16V");
    if (const std::optional<std::string> invisible = invisibleCharacterIn(rest))
        return "a kérésben láthatatlan karakter van (" + *invisible + "); törölje";
    request = EncodeRequest{};
    if (auto problem = parseValue(rest, format, request.value))
        return problem;
    if (request.value.significand.empty())
        return std::string("a kapacitás nem lehet nulla");
    rest = trimmedBlanks(rest);
    // shop forms: "220uF/16V", "4.7uF, 10V"
    if (rest.starts_with('/') || rest.starts_with(',')) {
        const std::string_view separator = rest.substr(0, 1);
        rest = trimmedBlanks(rest.substr(1));
        if (rest.empty())
            return "a(z) " + quotedText(separator) + " után hiányzik a feszültség; például 47uF/16V";
    }
    if (!rest.empty()) {
        if (auto problem = parseVoltage(rest, format, request.voltage))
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
    return number + " " + std::string(units[value.unitExponent / 3]);
}

namespace {

// "A475" when the request names a voltage, "…475" when it does not.
std::string nearestMarking(const EncodeRequest &request, const MarkingDigits &digits)
{
    return (request.voltage ? std::string(1, request.voltage->letter) : std::string("…")) + digits.text();
}

std::string nearestText(const EncodeRequest &request, const MarkingDigits &digits, const std::string &separator)
{
    ExactCapacitance value = digits.value();
    value.unitExponent = request.value.unitExponent;
    return nearestMarking(request, digits) + " (" + describe(value, separator) + ")";
}

} // namespace

EncodeAnswer answerEncodeRequest(std::string_view text, const NumberFormat &format)
{
    EncodeAnswer answer;
    if (!isValidUtf8(text)) {
        answer.reason = "nem érvényes UTF-8 szöveg";
        return answer;
    }
    EncodeRequest request;
    if (auto problem = parseEncodeRequest(text, format, request)) {
        answer.reason = std::move(*problem);
        return answer;
    }
    // a marking fits when its digits stand for exactly the value asked for
    if (const std::optional<MarkingDigits> digits = digitsFor(request.value)) {
        for (const TVoltageCode &row : VoltageCodes) {
            if (!request.voltage || request.voltage == &row)
                answer.markings.push_back(row.letter + digits->text());
        }
        return answer;
    }
    const std::string &separator = format.decimal;
    answer.reason = describe(request.value, separator) +
                    " nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között)";
    const NearestMarkings nearest = nearestMarkings(request.value);
    if (nearest.below && nearest.above)
        answer.reason += "; a legközelebbiek: " + nearestText(request, *nearest.below, separator) + " és " +
                         nearestText(request, *nearest.above, separator);
    else if (nearest.below || nearest.above)
        answer.reason +=
            "; a legközelebbi: " + nearestText(request, nearest.below ? *nearest.below : *nearest.above, separator);
    for (const std::optional<MarkingDigits> &digits : {nearest.below, nearest.above}) {
        if (digits)
            answer.nearest.push_back(nearestMarking(request, *digits));
    }
    return answer;
}
