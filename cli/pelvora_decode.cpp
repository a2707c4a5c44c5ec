#include "pelvora_decode.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "code_entry.h"
#include "decimal_separator.h"
#include "marking_encoder.h"
#include "text.h"
#include "marking_tables.h"
#include "value_line.h"

#ifdef _WIN32
#define getc_unlocked _getc_nolock // the same unlocked read under another name
#endif

namespace {

constexpr std::string_view programName = "pelvora-decode";

// Longer input lines are not kept whole: no marking is near this long, and
// the reader's memory stays bounded whatever the input.
constexpr std::size_t lineLimit = 256;
// How much of a bad marking an error message shows.
constexpr std::size_t shownLimit = 40;

constexpr std::string_view usage =
    "Használat: pelvora-decode [JELÖLÉS…]\n"
    "           pelvora-decode --encode ÉRTÉK [FESZÜLTSÉG]\n"
    "           pelvora-decode --encode -\n"
    "SMD elektrolitkondenzátorok négykarakteres jelölését fejti meg, és\n"
    "megmondja, milyen jelölés tartozik egy kapacitáshoz.\n"
    "\n"
    "A jelölés egy feszültségbetű (e G J A C D E V H; a kis- és a nagybetű\n"
    "különbözik: e = 2,5V, E = 25V), két értékes számjegy (az első 1–9)\n"
    "és egy kitevőjegy (0–9), például A475 = 4,7 uF, 10V.\n"
    "Jelölés nélkül a szabványos bemenetről olvas, soronként egyet.\n"
    "Minden érvényes jelölésre egy sort ír: a jelölés, tabulátor, az érték.\n"
    "\n"
    "Visszafelé (--encode): az ÉRTÉK szám és mértékegység, például 4.7uF,\n"
    "\"4,7 µF\", 4u7, 220u, \"100 pF\", 1mF vagy 0.0000047F; a FESZÜLTSÉG\n"
    "például 16V, 6,3V vagy maga a betű (A). Feszültség nélkül mind a kilenc\n"
    "betűvel kiírja a jelölést. A - a szabványos bemenetről olvas kéréseket,\n"
    "soronként egyet (ÉRTÉK [FESZÜLTSÉG]).\n"
    "\n"
    "  --encode    kapacitásból jelölés\n"
    "  --help      ez a súgó\n"
    "  --version   a program változata\n"
    "\n"
    "Kilépési kód: 0, ha minden jelölés érvényes; 1, ha volt érvénytelen;\n"
    "2 hibás kapcsolónál; 3 olvasási vagy írási hibánál.\n";

enum ExitCode { exitOk = 0, exitInvalid = 1, exitUsage = 2, exitIo = 3 };

struct Io {
    std::FILE *in;
    std::FILE *out;
    std::FILE *err;
};

// Length of the UTF-8 sequence starting at text[i], or 0 if it is not valid
// there (overlong forms, surrogates and values above U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80)
        return 1;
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
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

// The marking as it can safely go to a terminal: control characters and bytes
// that are not valid UTF-8 become \xNN, and a long one is cut short.
std::string shown(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size() && i < shownLimit) {
        const std::size_t length = utf8SequenceLength(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
            ++i;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size())
        out += "…";
    return "„" + out + "”";
}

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

std::size_t characterCount(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const std::size_t length = utf8SequenceLength(text, i);
        if (length == 0)
            return std::string_view::npos;
        i += length;
    }
    return characters;
}

std::optional<std::string> problemWithText(std::string_view text)
{
    if (characterCount(text) == std::string_view::npos)
        return std::string("nem érvényes UTF-8 szöveg");
    return std::nullopt;
}

std::optional<std::string> problemWith(std::string_view marking, bool overlong)
{
    if (auto problem = problemWithText(marking))
        return problem;
    const std::size_t characters = characterCount(marking);
    if (overlong)
        return "túl hosszú sor (több mint " + std::to_string(lineLimit) + " bájt); a jelölés 4 karakteres";
    if (characters != 4)
        return "a jelölés 4 karakteres, ez " + std::to_string(characters) + " karakter";

    const std::string_view letter = characterAt(marking, 1);
    if (letter.size() != 1 || !findVoltageCode(letter[0])) {
        std::string message = positionName(1) + " (" + shown(letter) +
                              ") nem feszültségbetű; ezek lehetnek: e G J A C D E V H";
        if (letter.size() == 1) {
            // the commonest slip: the right letter in the wrong case
            const char c = letter[0];
            const char other = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A')
                               : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                        : c;
            if (other != c && findVoltageCode(other))
                message += " (a kis- és a nagybetű különbözik)";
        }
        return message;
    }

    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    for (int position = 2; position <= 4; ++position) {
        const std::string_view digit = characterAt(marking, position);
        const DigitPosition &accepted = *positions[position - 2];
        if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9')
            return positionName(position) + " (" + shown(digit) + ") nem számjegy";
        if (!accepted.accepts(digit[0] - '0'))
            return positionName(position) + " nem lehet " + std::string(digit) + ", csak " +
                   std::to_string(accepted.first) + "–" + std::to_string(accepted.last);
    }
    return std::nullopt;
}

// The value line of a valid marking, entered as the menus would enter it.
std::string decode(std::string_view marking, const std::string &separator)
{
    const TCodeEntry entry =
        enteredCode(*findVoltageCode(marking[0]), marking[1] - '0', marking[2] - '0', marking[3] - '0');
    return BuildValueLine(entry.Capacitance, entry.VoltageText, "", separator);
}

void writeOut(const Io &io, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), io.out);
}

void complain(const Io &io, std::string_view text)
{
    std::string line(programName);
    line += ": ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), io.err);
}

// Decodes one marking; false if it was invalid.
bool handle(const Io &io, std::string_view marking, bool overlong, const std::string &separator)
{
    if (const auto problem = problemWith(marking, overlong)) {
        complain(io, shown(marking) + ": " + *problem);
        return false;
    }
    std::string line(marking);
    line += '\t';
    line += decode(marking, separator);
    line += '\n';
    writeOut(io, line);
    return true;
}

std::string nearestText(const EncodeRequest &request, const MarkingDigits &digits)
{
    ExactCapacitance value = digits.value();
    value.unitExponent = request.value.unitExponent;
    const std::string marking =
        request.voltage ? std::string(1, request.voltage->letter) + digits.text() : "…" + digits.text();
    return marking + " (" + describe(value, ",") + ")";
}

// Prints the markings of one "VALUE [VOLTAGE]" request; false if there are none.
bool encode(const Io &io, std::string_view text, bool overlong, const std::string &separator)
{
    EncodeRequest request;
    std::optional<std::string> problem;
    if (overlong)
        problem = "túl hosszú sor (több mint " + std::to_string(lineLimit) + " bájt)";
    else if (problemWithText(text))
        problem = problemWithText(text);
    else
        problem = parseEncodeRequest(text, request);
    if (problem) {
        complain(io, shown(text) + ": " + *problem);
        return false;
    }
    const std::optional<MarkingDigits> digits = digitsFor(request.value);
    if (!digits) {
        std::string message = shown(text) + ": " + describe(request.value, ",") +
                              " nem írható fel jelöléssel (két értékes számjegy, 100 pF és 990 mF között)";
        const NearestMarkings nearest = nearestMarkings(request.value);
        if (nearest.below && nearest.above)
            message += "; a legközelebbiek: " + nearestText(request, *nearest.below) + " és " +
                       nearestText(request, *nearest.above);
        else if (nearest.below || nearest.above)
            message += "; a legközelebbi: " + nearestText(request, nearest.below ? *nearest.below : *nearest.above);
        complain(io, message);
        return false;
    }
    for (const TVoltageCode &row : VoltageCodes) {
        if (request.voltage && request.voltage != &row)
            continue;
        if (!decodesTo(row, *digits, request.value)) {
            complain(io, shown(text) + ": belső hiba: a jelölés nem az értéket adja vissza");
            return false;
        }
        const std::string marking = std::string(1, row.letter) + digits->text();
        writeOut(io, marking + "\t" + decode(marking, separator) + "\n");
    }
    return true;
}

// Reads one line, keeping at most lineLimit bytes of it; false at end of input.
bool readLine(std::FILE *in, std::string &line, bool &overlong)
{
    line.clear();
    overlong = false;
    int c = getc_unlocked(in);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(in)) {
        if (line.size() < lineLimit)
            line += static_cast<char>(c);
        else
            overlong = true;
    }
    return true;
}

// Feeds every line of the input to `handle`; false if any was refused.
template <typename Handler> bool eachInputLine(const Io &io, Handler handle, bool &readFailed)
{
    std::string line;
    bool overlong = false;
    bool allValid = true;
    while (readLine(io.in, line, overlong)) {
        const std::string_view text = trimmed(line);
        if (text.empty() && !overlong)
            continue;
        allValid &= handle(text, overlong);
    }
    readFailed = std::ferror(io.in) != 0;
    return allValid;
}

} // namespace

int runDecoder(int argc, const char *const *argv, std::FILE *in, std::FILE *out, std::FILE *err)
{
    const Io io{in, out, err};
    bool optionsEnded = false;
    bool encoding = false;
    std::vector<std::string_view> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--encode") {
            encoding = true;
        } else if (arg == "--help") {
            writeOut(io, usage);
            return std::fflush(out) == 0 ? exitOk : exitIo;
        } else if (arg == "--version") {
            writeOut(io, std::string(programName) + " " PELVORA_VERSION "\n");
            return std::fflush(out) == 0 ? exitOk : exitIo;
        } else {
            complain(io, "ismeretlen kapcsoló: " + shown(arg));
            complain(io, "a használatot a --help írja le");
            return exitUsage;
        }
    }
    if (encoding && operands.empty()) {
        complain(io, "a --encode után egy érték kell (például 47uF 16V), vagy - a szabványos bemenethez");
        return exitUsage;
    }

    const std::string separator = environmentDecimalSeparator();
    bool allValid = true;
    bool readFailed = false;

    if (encoding && !(operands.size() == 1 && operands[0] == "-")) {
        std::string request;
        for (const std::string_view operand : operands)
            request += (request.empty() ? "" : " ") + std::string(operand);
        allValid = encode(io, request, false, separator);
    } else if (encoding) {
        allValid = eachInputLine(
            io, [&](std::string_view text, bool overlong) { return encode(io, text, overlong, separator); },
            readFailed);
    } else if (!operands.empty()) {
        for (const std::string_view marking : operands)
            allValid &= handle(io, marking, false, separator);
    } else {
        allValid = eachInputLine(
            io, [&](std::string_view text, bool overlong) { return handle(io, text, overlong, separator); },
            readFailed);
    }
    if (readFailed) {
        complain(io, std::string("olvasási hiba a szabványos bemeneten: ") + std::strerror(errno));
        return exitIo;
    }
    if (std::fflush(out) != 0 || std::ferror(out)) {
        complain(io, std::string("írási hiba a szabványos kimeneten: ") + std::strerror(errno));
        return exitIo;
    }
    return allValid ? exitOk : exitInvalid;
}
