/*
 * Turns the argument list into a CommandLine and holds the help and version texts.
 * parseCommandLine first looks for options typed with a typographic dash, then lets getopt_long
 * walk a copy of the arguments, and last gathers the operands. Nothing is printed here: a problem
 * comes back as Action::usageError with a finished Hungarian message, and parsing stops at the
 * first one. The helpers before it build pieces of those messages and of the help.
 */
#include "options.h"

#include <algorithm>
#include <string_view>

#include <getopt.h>

#include "blanks.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "quoted_text.h"

namespace {

// "e G J A C D E V H", from the table itself
std::string voltageLetters()
{
    std::string letters;
    for (const TVoltageCode &row : VoltageCodes) {
        if (!letters.empty())
            letters += ' ';
        letters += row.letter;
    }
    return letters;
}

// The short option getopt stopped at, whole: a byte of a longer UTF-8
// character ("-µ") stands for that character. The cluster holding it is the
// argument getopt is at, unless that byte ended it.
std::string shortOption(int byte, const std::vector<char *> &argv, int optind, int argc)
{
    const char c = static_cast<char>(byte);
    // While bytes of a cluster remain, optind still points at it; after its last byte optind has
    // moved on, so the argument before is tried second. For "-µ" getopt stops at the first of two
    // bytes, and the cluster is found at optind itself.
    for (const int at : {optind, optind - 1}) {
        if (at <= 0 || at >= argc)
            continue;
        const std::string_view cluster = argv[static_cast<std::size_t>(at)];
        if (!cluster.starts_with('-'))
            continue;
        // The search starts at 1 to pass over the leading dash.
        const std::size_t position = cluster.find(c, 1);
        if (position == std::string_view::npos)
            continue;
        // The length covers the whole character, two bytes for "µ"; where no length can be told
        // (0), the single byte is taken, so the result is never empty.
        const std::size_t length = utf8SequenceLengthAt(cluster, position);
        return std::string(cluster.substr(position, length == 0 ? 1 : length));
    }
    // Neither argument holds the byte, so it stands alone.
    return std::string(1, c);
}

// The dashes a word processor or a chat puts in place of "-" and "--".
constexpr std::string_view typographicDashes[] = {"\u2010", "\u2011", "\u2012", "\u2013",
                                                  "\u2014", "\u2015", "\u2212", "\uFE58"};

// Returns the length in bytes of the dash that `text` starts with, or 0. It is a length and not a
// flag because callers cut the dash off with it; each dash in the table takes three bytes in
// UTF-8.
std::size_t typographicDashAt(std::string_view text)
{
    for (const std::string_view dash : typographicDashes) {
        if (text.starts_with(dash))
            return dash.size();
    }
    return 0;
}

// Why `arg` is an option written with a typographic dash ("–encode",
// "—help", "−h"), or "" when it is not one: the option named as it is meant.
std::string typographicOptionProblem(std::string_view arg)
{
    // Only an argument whose very first character is a typographic dash is looked at; "--encode"
    // gives 0 here and is left to getopt_long.
    const std::size_t first = typographicDashAt(arg);
    if (first == 0)
        return {};
    // Takes off all leading dashes of either kind, so "–encode", "––encode" and "–-encode" all
    // leave "encode".
    std::string_view name = arg;
    while (!name.empty()) {
        if (const std::size_t dash = typographicDashAt(name))
            name.remove_prefix(dash);
        else if (name.starts_with('-'))
            name.remove_prefix(1);
        else
            break;
    }
    // The value is left out of the comparison but kept in the suggestion: "–encode=47uF" is
    // matched as "encode" and suggested as "--encode=47uF".
    const std::string_view word = name.substr(0, name.find('='));
    std::string meant;
    if (word == "h" || word == "V") {
        meant = "-" + std::string(name);
    } else {
        // A beginning is enough, as getopt_long accepts shortened names: "–enc" is answered with
        // "--enc". These names repeat those in longOptions, so an option added there needs its
        // name here too. Text that matches none, such as "–47" or a lone dash, leaves `meant`
        // empty and goes on to getopt_long as it is.
        for (const std::string_view option : {"encode", "help", "one-line", "version"}) {
            if (!word.empty() && option.starts_with(word))
                meant = "--" + std::string(name);
        }
    }
    if (meant.empty())
        return {};
    const std::string dash(arg.substr(0, first));
    const std::size_t length = utf8SequenceLengthAt(dash, 0);
    char code[8];
    const char32_t c = utf8CodePointAt(dash, 0, length);
    static constexpr char hex[] = "0123456789ABCDEF";
    // Takes the hex digits from the highest down, with shifts of 12, 8, 4 and 0: U+2013 becomes 2,
    // 0, 1, 3. Four digits are enough only while every dash in the table is below U+10000. The
    // array gets no terminating NUL, which is why the string is made from it with a length of 4.
    for (int k = 0; k < 4; ++k)
        code[k] = hex[(c >> (12 - 4 * k)) & 0xF];
    return "ismeretlen kapcsoló: " + quotedText(arg) + ": az elején nem kötőjel (-) áll, hanem " + quotedText(dash) +
           " (U+" + std::string(code, 4) + "), ahogy a szövegszerkesztők cserélik; írja így: " + quotedText(meant);
}

} // namespace

// getopt_long keeps its state in globals (optind, optarg, optopt), so two calls of this function
// must not overlap. The result owns its strings; nothing in it points into the local copies.
CommandLine parseCommandLine(const std::vector<std::string> &args)
{
    // The values are what getopt_long returns for these long options. They start at 1 because an
    // optopt of 0 has its own meaning in the error branch, and they must stay apart from 'h', 'V'
    // and '?'.
    enum { encodeOption = 1, oneLineOption };
    static const option longOptions[] = {
        {"encode", optional_argument, nullptr, encodeOption},
        {"one-line", no_argument, nullptr, oneLineOption},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    // "–encode": an option meant, which getopt would take for an operand
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
        // The loop ends at "--", since what follows it is an operand however it begins. This check
        // runs before the real parsing, so a mistyped dash is reported even when --help stands
        // before it.
        if (std::string problem = typographicOptionProblem(args[i]); !problem.empty()) {
            CommandLine line;
            line.action = CommandLine::Action::usageError;
            line.error = std::move(problem);
            return line;
        }
    }
    // getopt_long permutes the array it is given, so it gets copies
    std::vector<std::string> copies = args;
    // These pointers lead into the strings of `copies`, which must therefore not be changed or
    // resized until the operands have been copied out below.
    std::vector<char *> argv;
    for (std::string &arg : copies)
        argv.push_back(arg.data());
    // The array ends with a null pointer as main's argv does; argc is taken from `copies` and does
    // not count it.
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    CommandLine line;
    std::vector<std::string> encodeValue;
    bool encodeGiven = false;
    const std::string missingValue =
        "a --encode után egy érték kell (például 47uF 16V), vagy - a szabványos bemenethez";
    opterr = 0; // the messages are ours, and Hungarian
    optind = 0; // start afresh, also when called again in one process
    for (int c; (c = getopt_long(argc, argv.data(), "hV", longOptions, nullptr)) != -1;) {
        switch (c) {
        case 'h':
            // Returns at once, so options after it are not examined: "--help --bogus" still gives
            // the help.
            line.action = CommandLine::Action::help;
            return line;
        case 'V':
            line.action = CommandLine::Action::version;
            return line;
        case oneLineOption:
            line.oneLine = true;
            break;
        case encodeOption:
            // a second one would silently replace the first value, or join it
            if (encodeGiven) {
                line.action = CommandLine::Action::usageError;
                line.error = "a --encode csak egyszer adható meg";
                return line;
            }
            encodeGiven = true;
            line.action = CommandLine::Action::encode;
            // With optional_argument a long option takes a value only after "=". For "--encode
            // 47uF" optarg is null and the value arrives later as an operand; for "--encode=" it
            // is an empty string, which the check for blank words at the end catches.
            if (optarg)
                encodeValue = {optarg};
            break;
        default: {
            line.action = CommandLine::Action::usageError;
            // optopt names a short option getopt_long did not know, or the
            // long option given a value it takes none of; 0 is an unknown or
            // ambiguous long option, the whole argument just passed
            const std::string last = optind > 0 ? argv[static_cast<std::size_t>(optind - 1)] : "";
            // A plain -h or -V has returned above, so these values of optopt can only come from a
            // long option given a value, such as "--help=x". encodeOption is not among them
            // because it may take a value.
            if (optopt == 'h' || optopt == 'V' || optopt == oneLineOption) {
                line.error = "ennek a kapcsolónak nincs értéke: " + quotedText(last);
            } else {
                // For a short option only the offending character is named: "-4.7uF" gives "-4",
                // which is what the test for a digit below looks at. For a long one the value is
                // cut off, so "--bogus=5" is named "--bogus".
                const std::string given =
                    optopt != 0 ? "-" + shortOption(optopt, argv, optind, argc) : last.substr(0, last.find('='));
                line.error = "ismeretlen vagy nem egyértelmű kapcsoló: " + quotedText(given);
                // "-4.7uF", "-.5": a value or a marking meant, not an option
                if (given.size() >= 2 && ((given[1] >= '0' && given[1] <= '9') || given[1] == '.' || given[1] == ','))
                    line.error +=
                        "; ha nem kapcsolónak szánta, a -- után írja, mert a -- a kapcsolók végét jelzi "
                        "(negatív kapacitás viszont nincs)";
            }
            return line;
        }
        }
    }
    // The value joined with "=" goes first wherever the option stood, so "--encode=47uF 16V", "16V
    // --encode=47uF" and "--encode 47uF 16V" all give the words 47uF and 16V in that order. When
    // decoding, this is an empty list.
    line.operands = encodeValue;
    // getopt_long has moved the options to the front, so what remains from optind on are the
    // operands in their given order.
    for (int i = optind; i < argc; ++i)
        line.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
    // "--encode=", "--encode ''" and "--encode ' '" give no value either
    if (line.action == CommandLine::Action::encode &&
        std::all_of(line.operands.begin(), line.operands.end(),
                    [](const std::string &operand) { return trimmedBlanks(operand).empty(); })) {
        // all_of is true for an empty list, so a bare --encode ends here as well. One word that is
        // not blank is enough to pass.
        line.action = CommandLine::Action::usageError;
        line.error = missingValue;
    }
    return line;
}

// Only the list of voltage letters comes from the table. The limit of 256 bytes, the count of nine
// letters and the examples are plain text, and must be changed by hand along with lineLimit, the
// table and the options.
std::string helpText()
{
    return "Használat: pelvora-decode [JELÖLÉS…]\n"
           "           pelvora-decode --encode ÉRTÉK [FESZÜLTSÉG]\n"
           "           pelvora-decode --encode -\n"
           "SMD elektrolitkondenzátorok négykarakteres jelölését fejti meg, és\n"
           "megmondja, milyen jelölés tartozik egy kapacitáshoz.\n"
           "\n"
           "A jelölés egy feszültségbetű (" +
           voltageLetters() +
           "; kisbetűvel is, csak az\n"
           "e = 2,5V és az E = 25V különbözik; a kiírt sorban a táblázat betűje áll,\n"
           "a475-ből A475), két értékes számjegy (m, az első 1–9) és egy kitevőjegy\n"
           "(d, 0–9). A kapacitás m × 10^(4−d) µF, ahogy a táblázat magyarázza:\n"
           "A475 = 4,7 µF, 10V. Sok tantálkondenzátor-gyártó ugyanezt a betűt és három\n"
           "számjegyet pikofarad-kódként nyomtatja (a harmadik számjegy a pF-érték\n"
           "nulláinak száma); az csak 5-ös kitevőjegynél egyezik ezzel: A475\n"
           "mindkétféleképpen 4,7 µF, de C223 itt 220 µF, pikofarad-kódként 22 nF.\n"
           "\n"
           "Jelölés nélkül, és ahol a jelölés -, a szabványos bemenetről olvas,\n"
           "soronként egyet: UTF-8 szöveget, vagy UTF-16-ot (LE vagy BE) BOM-mal. A\n"
           "bemenet elején álló BOM, a sorok elején és végén álló szóközök (a Unicode\n"
           "összes szóköze, a nem törő és a keskeny is) és az üres sorok nem\n"
           "számítanak, egy sor legfeljebb 256 bájt. Minden érvényes jelölésre egy sort\n"
           "ír: a jelölés, tabulátor, az érték. Minden érvénytelenről egy sort ír a\n"
           "hibakimenetre (pelvora-decode: „JELÖLÉS”: ok), a bemenet sorainál a sor\n"
           "számával (pelvora-decode: 3. sor: „JELÖLÉS”: ok).\n"
           "\n"
           "Visszafelé (--encode): az ÉRTÉK szám és mértékegység, például 4.7uF,\n"
           "\"4,7 µF\", 4u7, 220u, \"100 pF\", 0.015uF, 1mF vagy 0.0000047F (kitevős alak,\n"
           "mint 4.7e-6F, nem lehet); a FESZÜLTSÉG például 16V, 6,3V, 6V3 vagy maga a\n"
           "betű (A, kisbetűvel is; csak az e és az E különbözik). A boltok alakja\n"
           "(220uF/16V, 4.7uF10V, 4.7uF,10V, 4u7/16) is jó. Tizedesjel a pont, a\n"
           "vessző és a területi beállításé, a szám elején is (.1uF); az egész részt\n"
           "szóköz (1 000 µF), a terület ezreselválasztója, vagy a terület tizedesjele\n"
           "előtt a pont és a vessző közül a másik tagolhatja (2.200,5 uF). Amit\n"
           "kétféleképpen lehet érteni (2,200: 2,2 vagy 2200), azt nem fogadja el.\n"
           "A jelölés az, amelynek értéke pontosan a kért érték, bármilyen\n"
           "mértékegységben írták. Feszültség nélkül mind a kilenc betűvel kiírja. A\n"
           "--encode - a szabványos bemenetről olvas kéréseket, soronként egyet\n"
           "(ÉRTÉK [FESZÜLTSÉG]).\n"
           "\n"
           "Egy kérésre annyi sort ír, ahány jelölés illik rá: feszültséggel egyet,\n"
           "anélkül kilencet; az érvénytelenre és az üres sorra a kimenetre semmit.\n"
           "A --one-line mellett minden kérés (argumentum vagy bemeneti sor, az üres\n"
           "is) pontosan egy sort kap a kimeneten, sorrendben: a válaszsorokat\n"
           "tabulátorral egy sorba fűzve, az üres sorra üres sort, az érvénytelenre\n"
           "a hibaüzenetét (pelvora-decode: …); így egy társfolyamat minden kérés\n"
           "után pontosan egy sort olvas.\n"
           "\n"
           "      --encode[=ÉRTÉK]  kapacitásból jelölés\n"
           "      --one-line        minden kérésre pontosan egy sor a kimeneten\n"
           "  -h, --help            ez a súgó\n"
           "  -V, --version         a program változata\n"
           "      --                a kapcsolók vége\n"
           "A hosszú kapcsolók egyértelmű rövidítése is jó (--enc).\n"
           "\n"
           "Az érték tizedesjele a területi beállításé (LC_ALL, LC_NUMERIC, LANG); a\n"
           "feszültségé, ahogy a táblázat írja, mindig vessző (2,5V).\n"
           "Kilépési kód: 0, ha minden jelölés érvényes; 1, ha volt érvénytelen;\n"
           "2 hibás kapcsolónál; 3 olvasási vagy írási hibánál, amelynél azonnal leáll.\n";
}

std::string versionText()
{
    // The version macro must expand to a string literal, because it is joined to its neighbours at
    // compile time.
    return "pelvora-decode " PELVORA_VERSION
           "\n"
           "Copyright © 2026 Pelvora\n";
}
