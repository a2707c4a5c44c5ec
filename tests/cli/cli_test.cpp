/*
 * Runs the command-line program as a child process and compares its exit status and the text on
 * its two output streams with what is expected. Arguments and input go through decode, which
 * starts the program under a named locale and returns a ProgramResult for the expectations to
 * read. Where redirections, endless input or a coprocess are needed, a shell script starts the
 * program instead, and one Windows test builds its own pipes. The statuses expected are 0 when
 * nothing was refused, 1 when a marking or request was, 2 for a wrong command line and 3 for a
 * failed read or write. Expected lines are typed out or built from VoltageCodes, in that table's
 * order. No test needs another to have run before it.
 */
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "marking_tables.h"
#include "run_program.h"

namespace {

// The environment a run gets. LC_ALL outranks LANG and the other LC_ variables, so one entry
// settles the locale; PATH lets the shell scripts find yes, timeout, head and mktemp.
std::vector<std::string> localeEnvironment(const std::string &locale)
{
    std::vector<std::string> env{"LC_ALL=" + locale, "PATH=/usr/bin:/bin"};
    // The C library looks here for locales that are not installed system-wide, so a test locale
    // kept in a folder of its own is found by the program too. It is passed on only when set,
    // because a null pointer must not be joined to a string.
    if (const char *locpath = std::getenv("LOCPATH"))
        env.push_back(std::string("LOCPATH=") + locpath);
    return env;
}

// Two lower-case digits for each byte after a leading dash: "A4" gives -4134 and an empty text
// gives a bare dash. A line of such fields can therefore be split at its blanks without losing an
// empty one.
std::string hex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "-"; // so that nothing is empty
    // The bytes have to be unsigned: where char is signed, 0xC3 would be negative and c >> 4 would
    // index before the table. As it is, 0xC3 gives 'c' and '3'.
    for (const unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// With PELVORA_RECORD_REQUESTS naming a file, each request is added to it as
// a line, its locale, input and arguments in hex, so that another build of
// the program can be given the very same requests (tests/cross/run.sh).
void recordRequest(const std::vector<std::string> &args, const std::string &input, const std::string &locale)
{
    const char *path = std::getenv("PELVORA_RECORD_REQUESTS");
    // A variable that is set but empty counts as not set.
    if (!path || !*path)
        return;
    // Locale and input come first because they are always there; the arguments follow, as many as
    // there are. decode({"A475"}) is written as -68755f48552e5554462d38 - -41343735, where the
    // lone dash is the empty input.
    std::string line = hex(locale) + ' ' + hex(input);
    for (const std::string &arg : args)
        line += ' ' + hex(arg);
    // Appending keeps the requests of earlier tests, and binary mode keeps the line end a single
    // byte on Windows. The stream is a temporary, so the line is flushed and the file closed
    // before the program starts.
    std::ofstream(path, std::ios::app | std::ios::binary) << line << '\n';
}

// Runs the program directly, without a shell, so arguments need no quoting. The default locale is
// the one behind the decimal commas in the expected texts; a test of another locale has to name
// it.
ProgramResult decode(const std::vector<std::string> &args, const std::string &input = "",
                     const std::string &locale = "hu_HU.UTF-8")
{
    // Recorded before the run, so a request that makes the program hang or crash is in the file
    // too. Runs that go through decodeInShell or call runProgram themselves are not recorded.
    recordRequest(args, input, locale);
    return runProgram(PELVORA_DECODE, args, input, localeEnvironment(locale));
}

// The program run by a shell `script`, in which "$0" is the program.
ProgramResult decodeInShell(const std::string &script, const std::string &input = "")
{
    // sh -c takes the first word after the script as $0, so the program's path reaches the script
    // as data and needs no escaping inside it.
    return runProgram("/bin/sh", {"-c", script, PELVORA_DECODE}, input, localeEnvironment("hu_HU.UTF-8"));
}

// Counts line ends, not lines: "a\nb" gives 1 and "a" gives 0. An expected count of 1 therefore
// also demands that the message ends its line.
std::size_t lineCount(const std::string &text)
{
    std::size_t lines = 0;
    for (const char c : text)
        lines += c == '\n';
    return lines;
}

// The decimal separator follows the locale, while the letters, the words and the voltages stay the
// same.
TEST(DecodeCli, ArgumentsUnderCommaAndFullStop)
{
    // The last digit counts down from 10^4 µF: A475 is 47 * 10^(4 - 5) = 4.7 µF, and e990 is 99 *
    // 10^4 = 990000 µF. Values of a millifarad or more are printed in both units. The case of e
    // matters, 2,5V against 25V.
    const ProgramResult hu = decode({"A475", "e990", "E100"});
    EXPECT_EQ(hu.exitStatus, 0) << hu.err;
    EXPECT_EQ(hu.out,
              "A475\tÉrték: 4,70 uF  10V\n"
              "e990\tÉrték: 990,00 mF = 990000,00 uF  2,5V\n"
              "E100\tÉrték: 100,00 mF = 100000,00 uF  25V\n");
    EXPECT_EQ(hu.err, "");

    const ProgramResult c = decode({"A475"}, "", "C");
    EXPECT_EQ(c.out, "A475\tÉrték: 4.70 uF  10V\n");

    // as the windows read it: a letter with one meaning in either case,
    // printed as the table writes it; e and E stay two rows
    const ProgramResult cases = decode({"a475", "-", "h475"}, "e990\nE990\n");
    EXPECT_EQ(cases.exitStatus, 0) << cases.err;
    EXPECT_EQ(cases.err, "");
    // The two lines read for "-" stand between those of a475 and h475, because standard input is
    // read where the dash stands among the operands.
    EXPECT_EQ(cases.out,
              "A475\tÉrték: 4,70 uF  10V\n"
              "e990\tÉrték: 990,00 mF = 990000,00 uF  2,5V\n"
              "E990\tÉrték: 990,00 mF = 990000,00 uF  25V\n"
              "H475\tÉrték: 4,70 uF  50V\n");

    // Calls runProgram itself, as decode would set LC_ALL. The value is 10 * 10^(4 - 8) µF, which
    // is 0.001 µF or 1 nF.
    const ProgramResult unset = runProgram(PELVORA_DECODE, {"D108"}, "", {});
#ifdef _WIN32
    // no locale named: the user's own setting, Hungarian where the tests run
    EXPECT_EQ(unset.out, "D108\tÉrték: 1,00 nF  20V\n") << "no locale: the user's setting";
#else
    // With none of the locale variables set, the C library's default is the "C" locale, whose
    // decimal separator is a full stop.
    EXPECT_EQ(unset.out, "D108\tÉrték: 1.00 nF  20V\n") << "no locale: a full stop";
#endif
}

// What surrounds a marking on standard input (and in arguments) that must
// not make it invalid, or make a valid one vanish.
TEST(DecodeCli, BlanksByteOrderMarkAndLongLines)
{
    const std::string a475 = "A475\tÉrték: 4,70 uF  10V\n";
    const std::string c223 = "C223\tÉrték: 220,00 uF  16V\n";
    // Inputs that have to decode with status 0 and no message. Blank lines are skipped without a
    // word, and so are those that hold nothing but a byte-order mark or Unicode blanks.
    const struct {
        const char *why;
        std::string input;
        std::string out;
    } cases[] = {
        {"ASCII blanks and empty lines", "  A475 \r\n\n \t \r\nC223\r\n\tD108",
         a475 + c223 + "D108\tÉrték: 1,00 nF  20V\n"},
        {"a byte-order mark before the first marking",
         "\xEF\xBB\xBF"
         "A475\r\nC223\r\n",
         a475 + c223},
        {"a byte-order mark on a line of its own", "\xEF\xBB\xBF\nA475\n", a475},
        {"lines ended by a lone CR", "A475\rC223\r\rD108\r", a475 + c223 + "D108\tÉrték: 1,00 nF  20V\n"},
        {"no-break, thin and narrow no-break spaces", "\u00A0A475\u2009\n\u202FC223\u00A0\u202F\n", a475 + c223},
        {"an em space and an ideographic space, as pasted from a page", "A475\u2003\n\u3000C223\n", a475 + c223},
        {"300 spaces after the marking", "A475" + std::string(300, ' ') + "\nC223\n", a475 + c223},
        {"300 spaces before the marking", std::string(300, ' ') + "A475\n", a475},
        {"a long blank line", std::string(100000, ' ') + "\nA475\n", a475},
        {"no-break spaces past the limit",
         "A475" +
             [] {
                 // A loop, because the string constructor can repeat a single char only and this
                 // space is two bytes in UTF-8. 200 of them make 400 bytes, past the 256 at which
                 // a line with other content is refused.
                 std::string s;
                 for (int i = 0; i < 200; ++i)
                     s += "\u00A0";
                 return s;
             }() +
             "\n",
         a475},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // With no operands the program reads standard input.
        const ProgramResult r = decode({}, c.input);
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }

    const ProgramResult arguments = decode({" A475\t", "\u00A0C223\u202F"});
    EXPECT_EQ(arguments.exitStatus, 0) << arguments.err;
    EXPECT_EQ(arguments.out, a475 + c223) << "arguments are trimmed like lines";

    // The byte-order mark is dropped from encoding requests as well. The literal is broken after
    // \xBF because a hex escape takes in every hex digit that follows, and the 4 of 47uF would
    // become part of it.
    const ProgramResult bomInEncode = decode({"--encode", "-"},
                                             "\xEF\xBB\xBF"
                                             "47uF 16V\n");
    EXPECT_EQ(bomInEncode.exitStatus, 0) << bomInEncode.err;
    EXPECT_EQ(bomInEncode.out, "C474\tÉrték: 47,00 uF  16V\n");
}

// `text` (ASCII, or code points given as char32_t) as UTF-16 with its mark
std::string utf16(std::u32string_view text, bool bigEndian, bool mark = true)
{
    std::string bytes;
    // Appends one 16-bit unit in the chosen byte order: the mark 0xFEFF becomes FF FE in
    // little-endian and FE FF in big-endian. A unit must fit 16 bits, so larger code points are
    // split below first.
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (mark)
        unit(0xFEFF);
    for (const char32_t c : text) {
        // Code points past 16 bits become a surrogate pair. For U+1F600 the rest is 0xF600: its
        // upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            // A lone surrogate such as 0xD800 is written as it stands and not rejected; the test
            // of broken input below depends on that.
            unit(c);
        }
    }
    return bytes;
}

// Windows PowerShell 5.1's > and Out-File, and Notepad's "Unicode", write UTF-16.
TEST(Cli, Utf16WithItsMarkIsReadAsText)
{
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        // Two good lines around two bad ones. The É shows that the fault is found after conversion
        // to characters, and the emoji that a pair of units counts as one.
        const ProgramResult markings = decode({}, utf16(U"A475\r\n\u00C9475\r\n\U0001F600\r\nC223\r\n", big));
        EXPECT_EQ(markings.exitStatus, 1);
        EXPECT_EQ(markings.out, "A475\tÉrték: 4,70 uF  10V\nC223\tÉrték: 220,00 uF  16V\n");
        // Line numbers count the bad lines as well. The emoji is two UTF-16 units and four UTF-8
        // bytes, yet it is told as 1 character.
        EXPECT_EQ(markings.err,
                  "pelvora-decode: 2. sor: „É475”: az 1. karakter („É”) nem feszültségbetű; ezek lehetnek: e G J A "
                  "C D E V H\n"
                  "pelvora-decode: 3. sor: „😀”: a jelölés 4 karakteres, ez 1 karakter\n");

        // The second request has no line end and must be answered all the same. The first holds a
        // no-break space and a micro sign, which are not ASCII.
        const ProgramResult requests = decode({"--encode", "-"}, utf16(U"4,7\u00A0\u00B5F A\r\n47uF 16V", big));
        EXPECT_EQ(requests.exitStatus, 0) << requests.err;
        EXPECT_EQ(requests.out, "A475\tÉrték: 4,70 uF  10V\nC474\tÉrték: 47,00 uF  16V\n");

        // a lone surrogate, and an odd byte at the end
        const ProgramResult broken = decode({}, utf16(U"A475\n", big) +
                                                    utf16(U"\xD800"
                                                          U"475\n",
                                                          big, false) +
                                                    "x");
        // The second piece is made without a mark, since a mark belongs at the very start only.
        // The lone "x" follows a line end, so half a unit makes up the third line, and each of the
        // two broken lines gets its own message.
        EXPECT_EQ(broken.exitStatus, 1);
        EXPECT_EQ(broken.out, "A475\tÉrték: 4,70 uF  10V\n");
        EXPECT_EQ(broken.err,
                  "pelvora-decode: 2. sor: „\uFFFD475”: nem érvényes UTF-16 szöveg (magányos helyettesítő "
                  "kód vagy páratlan utolsó bájt)\n"
                  "pelvora-decode: 3. sor: „\uFFFD”: nem érvényes UTF-16 szöveg (magányos helyettesítő "
                  "kód vagy páratlan utolsó bájt)\n");

        // without its mark, told at once however short the first line is
        for (const std::u32string unmarkedText :
             {U"A475\r\nC223\r\n", U"\nA475\n", U"\r\nA475\r\n", U"A\nA475\n", U"\u00C9\nA475\n", U"A"}) {
            SCOPED_TRACE(unmarkedText.size());
            for (const std::vector<std::string> &args : {std::vector<std::string>{}, {"--encode", "-"}}) {
                // The same text without its mark is refused both for decoding and for encoding.
                const ProgramResult unmarked = decode(args, utf16(unmarkedText, big, false));
                EXPECT_EQ(unmarked.exitStatus, 1);
                EXPECT_EQ(unmarked.out, "");
                EXPECT_TRUE(unmarked.err.starts_with("pelvora-decode: 1. sor: „")) << unmarked.err;
                EXPECT_NE(
                    unmarked.err.find("a bemenet UTF-16 szövegnek látszik, de nincs az elején bájtsorrendjel (BOM)"),
                    std::string::npos)
                    << unmarked.err;
                EXPECT_EQ(lineCount(unmarked.err), 1u) << "one message for the whole input: " << unmarked.err;
            }
        }
    }
    // The length is given because a string made from a pointer alone would end at the NUL. The
    // literal is broken after \0, since "\05" would be read as one octal escape. A, 4, NUL, 5 and
    // the line end make five bytes.
    const ProgramResult nulInside = decode({}, std::string("A4\0"
                                                           "5\n",
                                                           5));
    EXPECT_NE(nulInside.err.find("a 3. karakter („\\x00”) nem számjegy"), std::string::npos)
        << "a NUL byte alone is no UTF-16: " << nulInside.err;
}

// A line of more than 256 bytes that is not just a marking among blanks costs one message, and the
// line after it is still decoded.
TEST(DecodeCli, LinesPastTheLimitAreTooLongAndDecodingGoesOn)
{
    // 255 letters and the two bytes of É make 257, so the limit falls inside a valid character.
    // The fault told has to be the length, not broken UTF-8.
    std::string cutCharacter(255, 'A');
    cutCharacter += "É"; // its second byte is the 257th
    // The third line would yield a marking if the rest past the limit were read as a line of its
    // own. The last ends in the first byte of a two-byte blank, which alone is no blank, so the
    // spaces before it cannot be trimmed away as the end of the line.
    const struct {
        const char *why;
        std::string line;
    } cases[] = {
        {"a long line", std::string(100000, 'A')},
        {"a valid character cut by the limit", cutCharacter},
        {"a marking after the limit", std::string(10, 'x') + std::string(300, ' ') + "A475"},
        {"an incomplete no-break space past the limit", "A475" + std::string(300, ' ') + "\xC2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramResult r = decode({}, c.line + "\nC223\n");
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(r.out, "C223\tÉrték: 220,00 uF  16V\n");
        // rfind with position 0 can match at the start only, so this asks whether the text begins
        // with the prefix.
        EXPECT_EQ(r.err.rfind("pelvora-decode: 1. sor: „", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("túl hosszú sor (több mint 256 bájt)"), std::string::npos) << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
        EXPECT_LT(r.err.size(), 250u) << "the message shows only the start of the line";
    }
}

// One bad marking and what has to be said about it. The marking is a std::string so that it can
// hold bytes that are not valid text.
struct InvalidCase {
    const char *why;
    std::string marking;
    std::string message; // a part of the error line
    // Set for markings whose bytes are not UTF-8, which cannot be passed as an argument on
    // Windows.
    bool invalidUtf8 = false;

    // googletest finds this by its name and uses it to print the parameter; without it a failure
    // would show the bytes of the struct.
    friend void PrintTo(const InvalidCase &c, std::ostream *os) { *os << c.why; }
};

class DecodeCliInvalid : public testing::TestWithParam<InvalidCase> {};

// Puts the bad marking between two good ones, first on standard input and then as an argument, so
// one run shows both that earlier results are kept and that later ones still come.
TEST_P(DecodeCliInvalid, NamesTheMarkingAndTheFault)
{
    const InvalidCase &c = GetParam();
    for (const bool fromInput : {true, false}) {
        SCOPED_TRACE(fromInput ? "standard input" : "argument");
#ifdef _WIN32
        // Skipping returns from the test body. Standard input has its turn first in the loop, so
        // that half has been checked by then; in the other order it would be lost.
        if (!fromInput && c.invalidUtf8)
            GTEST_SKIP() << "Windows hands arguments over as UTF-16, which cannot hold bytes that are not UTF-8";
#endif
        const ProgramResult r =
            fromInput ? decode({}, "C223\n" + c.marking + "\nA475\n") : decode({"C223", c.marking, "A475"});
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(r.out, "C223\tÉrték: 220,00 uF  16V\nA475\tÉrték: 4,70 uF  10V\n")
            << "decoding goes on after a bad marking";
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // On standard input the bad marking is the second line and is numbered. Arguments carry no
        // line number, so the quoted marking follows the program's name directly.
        EXPECT_EQ(r.err.rfind(fromInput ? "pelvora-decode: 2. sor: „" : "pelvora-decode: „", 0), 0u) << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << "one line per bad marking: " << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw control characters";
    }
}

// The function at the end turns `why` into the name of the test. googletest takes only letters,
// digits and underscores there and wants each name once, so these are written without blanks,
// unlike the reasons in the other tables.
INSTANTIATE_TEST_SUITE_P(Markings, DecodeCliInvalid,
                         // what each fault is called is markingProblem's; here, that the command
                         // line prints it, whatever the bytes
                         testing::Values(InvalidCase{"unknownLetter", "B475",
                                                     "„B475”: az 1. karakter („B”) nem feszültségbetű"},
                                         InvalidCase{"tooShort", "A47", "„A47”: a jelölés 4 karakteres, ez 3 karakter"},
                                         InvalidCase{"notUtf8",
                                                     "A4\xff"
                                                     "5",
                                                     "„A4\\xFF5”: nem érvényes UTF-8 szöveg", true},
                                         InvalidCase{"overlongUtf8",
                                                     "A4\xc0\xb5"
                                                     "5",
                                                     "nem érvényes UTF-8", true},
                                         InvalidCase{"escapeIsShownEscaped",
                                                     "A4\x1b"
                                                     "5",
                                                     "„A4\\x1B5”: a 3. karakter"},
                                         InvalidCase{"spaceInside", "A4 5", "a 3. karakter („ ”) nem számjegy"}),
                         [](const auto &info) { return std::string(info.param.why); });

// An empty argument is a marking of 0 characters and is refused, whereas an empty line on standard
// input is skipped.
TEST(DecodeCli, EmptyArgumentAndNulByteAreInvalid)
{
    const ProgramResult r = decode({""});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("„”: a jelölés 4 karakteres, ez 0 karakter"), std::string::npos) << r.err;

    // only standard input can carry one
    const ProgramResult nul = decode({}, std::string("A4\0"
                                                     "5\nC223\n",
                                                     10));
    // The length 10 covers both lines, NUL and line ends included. The NUL spoils its own line
    // only, and C223 after it is decoded.
    EXPECT_EQ(nul.exitStatus, 1);
    EXPECT_EQ(nul.out, "C223\tÉrték: 220,00 uF  16V\n");
    EXPECT_EQ(nul.err, "pelvora-decode: 1. sor: „A4\\x005”: a 3. karakter („\\x00”) nem számjegy\n");
}

// Input that a message echoes must never reach the terminal raw, wherever it
// stands, and a long one is cut short.
TEST(Cli, HostileTextIsEscapedInEveryEchoedPosition)
{
    const struct {
        const char *why;
        std::string raw;   // must not appear in any message
        std::string shown; // what appears instead
    } payloads[] = {
        {"a title and colour sequence", "\x1b]0;x\a\x1b[31m", "\\x1B]0;x\\x07\\x1B[31m"},
        {"C1 control sequence introducer",
         "\u009B"
         "31m",
         "\\u009B31m"},
        {"right-to-left override", "\u202E", "\\u202E"},
        {"first strong isolate", "\u2068", "\\u2068"},
        {"right-to-left mark", "\u200F", "\\u200F"},
        {"zero-width no-break space", "\uFEFF", "\\uFEFF"},
    };
    for (const auto &payload : payloads) {
        const std::string p = payload.raw;
        // Built anew for each payload, because the texts have the payload inside them. The places
        // cover markings, values, voltages, exponents and option names, some of them both as an
        // argument and on standard input.
        const struct {
            const char *where;
            std::vector<std::string> args;
            std::string input;
        } positions[] = {
            {"marking argument", {"A4" + p}, ""},
            {"marking on standard input", {}, "A4" + p + "\n"},
            {"encode value", {"--encode", "4" + p + "uF"}, ""},
            {"encode voltage", {"--encode", "47uF", p + "V"}, ""},
            {"encode voltage on standard input", {"--encode", "-"}, "47uF " + p + "V\n"},
            {"encode exponent", {"--encode", "4e" + p + "6F"}, ""},
            {"unknown option", {"--x" + p}, ""},
        };
        for (const auto &position : positions) {
            SCOPED_TRACE(std::string(payload.why) + " in " + position.where);
            const ProgramResult r = decode(position.args, position.input);
            // An unknown option ends with 2 and a refused marking or request with 1, so what the
            // places have in common is only that the status is not 0.
            EXPECT_NE(r.exitStatus, 0);
            // Both are needed: the raw text must be gone, and its escaped form must be there, so a
            // message that just dropped the text would fail as well.
            EXPECT_EQ(r.err.find(p), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(payload.shown), std::string::npos) << r.err;
        }
    }

    // The voltage alone is 100000 bytes, while the whole message must stay under 500 and show the
    // cut with "…" before the closing quote.
    const ProgramResult huge = decode({"--encode", "47uF", std::string(100000, 'V')});
    EXPECT_EQ(huge.exitStatus, 1);
    EXPECT_LT(huge.err.size(), 500u) << "a long voltage is cut short";
    EXPECT_NE(huge.err.find("…”"), std::string::npos) << huge.err;
}

// Options may be shortened as long as they stay unambiguous, may follow operands and end at "--".
// A lone "-" is an operand, standard input.
TEST(Cli, OptionsAsGetoptLongReadsThem)
{
    const std::string a475 = "A475\tÉrték: 4,70 uF  10V\n";
    // Status 2 goes with an empty `out`, also in the rows where A475 comes before the bad option:
    // the whole command line is read before anything is decoded.
    const struct {
        const char *why;
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out; // exactly, or its start when it ends in "…"
    } cases[] = {
        {"help", {"--help"}, "", 0, "Használat: pelvora-decode [JELÖLÉS…]\n…"},
        {"short help", {"-h"}, "", 0, "Használat: pelvora-decode [JELÖLÉS…]\n…"},
        {"help abbreviated", {"--he"}, "", 0, "Használat: pelvora-decode [JELÖLÉS…]\n…"},
        {"version", {"--version"}, "", 0, "pelvora-decode " PELVORA_VERSION "\nCopyright © …"},
        {"short version", {"-V"}, "", 0, "pelvora-decode " PELVORA_VERSION "\n…"},
        {"version abbreviated", {"--v"}, "", 0, "pelvora-decode " PELVORA_VERSION "\n…"},
        {"options after operands", {"A475", "--version"}, "", 0, "pelvora-decode " PELVORA_VERSION "\n…"},
        {"-- ends options", {"--", "A475"}, "", 0, a475},
        {"after -- an option is a marking", {"--", "-V"}, "", 1, ""},
        {"- is standard input, in its place",
         {"C223", "-", "D108"},
         "A475\n",
         0,
         "C223\tÉrték: 220,00 uF  16V\n" + a475 + "D108\tÉrték: 1,00 nF  20V\n"},
        {"--encode=VALUE", {"--encode=47uF", "16V"}, "", 0, "C474\tÉrték: 47,00 uF  16V\n"},
        {"--encode abbreviated", {"--enc", "47uF", "C"}, "", 0, "C474\tÉrték: 47,00 uF  16V\n"},
        {"--encode=-", {"--encode=-"}, "47uF C\n", 0, "C474\tÉrték: 47,00 uF  16V\n"},
        {"unknown long option", {"A475", "--bogus"}, "", 2, ""},
        {"unknown short option", {"A475", "-x"}, "", 2, ""},
        {"value for an option that takes none", {"--help=yes"}, "", 2, ""},
        {"--encode without a value", {"--encode"}, "", 2, ""},
        {"--encode= without a value", {"--encode="}, "", 2, ""},
        {"--encode with a blank value", {"--encode", " \u00A0"}, "", 2, ""},
        {"--encode twice, the first value dropped", {"--encode=47uF", "--encode=10uF", "16V"}, "", 2, ""},
        {"--encode twice, the values joined", {"--encode", "47uF", "--encode=10uF"}, "", 2, ""},
        {"- trimmed is standard input", {"C223", " -\t"}, "A475\n", 0, "C223\tÉrték: 220,00 uF  16V\n" + a475},
        {"--encode - trimmed", {"--encode", "\u00A0-"}, "47uF C\n", 0, "C474\tÉrték: 47,00 uF  16V\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramResult r = decode(c.args, c.input);
        EXPECT_EQ(r.exitStatus, c.status) << r.err;
        // The ellipsis is three bytes in UTF-8, so the length to cut comes from a string and not
        // from a count of one. What remains has to be the start of the output; the rest of the
        // help and version texts is left open.
        if (c.out.ends_with("…"))
            EXPECT_EQ(r.out.rfind(c.out.substr(0, c.out.size() - std::string("…").size()), 0), 0u) << r.out;
        else
            EXPECT_EQ(r.out, c.out);
        // A wrong command line gives two lines: the fault, then the pointer to --help.
        if (c.status == 2) {
            EXPECT_EQ(lineCount(r.err), 2u) << r.err;
            EXPECT_NE(r.err.find("a használatot a --help írja le"), std::string::npos) << r.err;
        }
    }
    // The table above checks only the status and the pointer, so three of its faults are checked
    // here for their wording.
    EXPECT_NE(decode({"-x"}).err.find("ismeretlen vagy nem egyértelmű kapcsoló: „-x”"), std::string::npos);
    EXPECT_NE(decode({"--help=yes"}).err.find("nincs értéke: „--help=yes”"), std::string::npos);
    EXPECT_NE(decode({"--encode"}).err.find("a --encode után egy érték kell"), std::string::npos);

    // the message names the option at fault, not the argument before it
    const struct {
        std::vector<std::string> args;
        std::string message;
    } culprits[] = {
        {{"--encode=1uF", "-xy"}, "ismeretlen vagy nem egyértelmű kapcsoló: „-x”"},
        {{"-hx"}, "Használat"}, // -h acts before -x is read, as getopt does
        {{"--encode", "-4.7uF"},
         "ismeretlen vagy nem egyértelmű kapcsoló: „-4”; ha nem kapcsolónak szánta, a -- után írja, mert a -- a "
         "kapcsolók végét jelzi"},
        {{"--encode", "--", "-4.7uF"}, "a kapacitás nem lehet negatív"},
        {{"--foo=bar"}, "ismeretlen vagy nem egyértelmű kapcsoló: „--foo”"},
        {{"--version=2"}, "ennek a kapcsolónak nincs értéke: „--version=2”"},
        {{"-µ"}, "ismeretlen vagy nem egyértelmű kapcsoló: „-µ”"},
        {{"A475", "-Éx"}, "ismeretlen vagy nem egyértelmű kapcsoló: „-É”"},
        {{"--encode", "1uF", "--enc=2uF"}, "a --encode csak egyszer adható meg"},
        {{"--encode="}, "a --encode után egy érték kell"},
        // a dash a word processor put for "-" or "--"
        {{"\u2013encode", "4u7"},
         "ismeretlen kapcsoló: „\u2013encode”: az elején nem kötőjel (-) áll, hanem „\u2013” (U+2013), ahogy a "
         "szövegszerkesztők cserélik; írja így: „--encode”"},
        {{"A475", "\u2014help"}, "hanem „\u2014” (U+2014), ahogy a szövegszerkesztők cserélik; írja így: „--help”"},
        {{"\u2212V"}, "írja így: „-V”"},
        {{"\u2010\u2010enc=4u7"}, "írja így: „--enc=4u7”"},
    };
    // Of grouped letters only the first unknown one is named, -x out of -xy, and it is named as a
    // whole character: É and µ are two bytes each, and half of one would be broken text. For a
    // long option the value is left out when the name is unknown and shown when the value is the
    // fault.
    for (const auto &c : culprits) {
        const ProgramResult r = decode(c.args);
        // Both streams are searched because -hx ends in the help text on standard output, while
        // the other rows end in an error message.
        EXPECT_NE((r.err + r.out).find(c.message), std::string::npos) << c.args.back() << ": " << r.err;
    }
}

// A file named where a marking or a request goes: how to read its lines.
TEST(Cli, AFileNamedAsAnOperandGetsHowToReadIt)
{
    // The clock makes the name differ from run to run, so a file left behind or another run in the
    // same folder does not get in the way.
    const std::string file = testing::TempDir() + "jelolesek-" +
                             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".txt";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the program looks for it.
    std::ofstream(file, std::ios::binary) << "A475\n";
    const ProgramResult decoding = decode({"C223", file});
    const ProgramResult encoding = decode({"--encode", file});
    // Removed before the expectations; the last one below needs the file to be gone.
    std::remove(file.c_str());
    EXPECT_EQ(decoding.exitStatus, 1);
    EXPECT_EQ(decoding.out, "C223\tÉrték: 220,00 uF  16V\n");
    EXPECT_NE(decoding.err.find("ez egy fájl neve, nem jelölés; a fájl sorait a bemenetről olvassa: pelvora-decode "
                                "< FÁJL"),
              std::string::npos)
        << decoding.err;
    EXPECT_EQ(encoding.exitStatus, 1);
    EXPECT_NE(encoding.err.find("ez egy fájl neve, nem kérés; a fájl sorait a bemenetről olvassa: pelvora-decode "
                                "--encode - < FÁJL"),
              std::string::npos)
        << encoding.err;
    // The same operand now gets the ordinary message about length, which shows that the advice
    // hangs on the file being there and not on how its name looks.
    EXPECT_NE(decode({file}).err.find("a jelölés 4 karakteres"), std::string::npos) << "once it is gone, no file";
}

// A failed write stops the program at once, with one message and status 3;
// `timeout` turns a program that would go on for ever into status 124.
TEST(Cli, WriteErrorsStopAtOnce)
{
#ifdef _WIN32
    // Skipping returns here at run time. What follows is still compiled on Windows, so it has to
    // stay valid there.
    GTEST_SKIP() << "drives the program from a POSIX shell (/dev/full, pipes, trap)";
#endif
    // Only the part before the system's reason, because the reason differs: a full device here, a
    // broken pipe at the end of this test.
    const std::string writeError = "pelvora-decode: írási hiba a szabványos kimeneten: ";
    for (const char *option : {"--help", "--version"}) {
        // On /dev/full a write fails as on a full disk. exec puts the program in the shell's
        // place, so the status that comes back is its own.
        const ProgramResult r = decodeInShell(std::string("exec \"$0\" ") + option + " >/dev/full");
        EXPECT_EQ(r.exitStatus, 3) << option;
        EXPECT_EQ(r.err.rfind(writeError, 0), 0u) << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    }
    // yes never stops writing, so the program has to end by itself. A pipeline's status is that of
    // its last command, and timeout passes the program's status on unless the time runs out.
    const ProgramResult full = decodeInShell("yes A475 | timeout 20 \"$0\" >/dev/full");
    EXPECT_EQ(full.exitStatus, 3);
    EXPECT_EQ(full.err.rfind(writeError, 0), 0u) << full.err;
    EXPECT_EQ(lineCount(full.err), 1u) << "one message: " << full.err;

    const ProgramResult fullEncode = decodeInShell("yes 47uF | timeout 20 \"$0\" --encode - >/dev/full");
    EXPECT_EQ(fullEncode.exitStatus, 3) << fullEncode.err;

    // a message that cannot be written is a write error too, and stops the run
    const ProgramResult message = decodeInShell("exec \"$0\" ZZZZ 2>/dev/full");
    EXPECT_EQ(message.exitStatus, 3);
    // Unlike the single bad marking above, this input has no end, so status 3 proves that the run
    // stops at the failed message and does not go on to a next line.
    const ProgramResult messages = decodeInShell("yes ZZZZ | timeout 20 \"$0\" 2>/dev/full");
    EXPECT_EQ(messages.exitStatus, 3) << "stops at once rather than reading on";
    // Standard error is just as full here, but with nothing to report nothing is written to it,
    // and the run succeeds.
    EXPECT_EQ(decodeInShell("exec \"$0\" A475 2>/dev/full").exitStatus, 0) << "no message, nothing wrong";

    // as under supervisors that ignore SIGPIPE: the write fails with EPIPE
    const ProgramResult pipe =
        decodeInShell("trap '' PIPE; yes A475 | { timeout 20 \"$0\"; echo \"status $?\" >&2; } | head -n 1");
    // head takes one line and leaves, which closes the pipe while the program is still writing.
    // The pipeline's status is head's, so the program's own is echoed to standard error inside the
    // braces and read from there below.
    EXPECT_EQ(pipe.out, "A475\tÉrték: 4,70 uF  10V\n");
    EXPECT_NE(pipe.err.find(writeError), std::string::npos) << pipe.err;
    EXPECT_NE(pipe.err.find("status 3"), std::string::npos) << pipe.err;
}

#ifdef _WIN32
// A pipe whose reader has gone is told as Linux tells it with SIGPIPE
// ignored, not as the C runtime's EINVAL.
TEST(Cli, ABrokenPipeIsToldAsOnLinux)
{
    // The third member makes the pipe handles inheritable, which the child needs to use the two
    // writing ends.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    ASSERT_TRUE(CreatePipe(&outRead, &outWrite, &inherited, 0));
    ASSERT_TRUE(CreatePipe(&errRead, &errWrite, &inherited, 0));
    // The parent's reading end is taken out of the inheritance again, so that the child holds just
    // the end it writes to.
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    CloseHandle(outRead); // no reader: the first write fails
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag the three standard handles set below would be ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    const std::string program = PELVORA_DECODE;
    // CreateProcessW may write into the command line, so it is a modifiable string and is passed
    // with data(). The quotes keep a path with blanks in one piece. Each char is widened by
    // itself, so the path has to be ASCII.
    std::wstring line = L"\"" + std::wstring(program.begin(), program.end()) + L"\" A475";
    PROCESS_INFORMATION process{};
    const std::wstring path(program.begin(), program.end());
    const bool started =
        CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // The parent has to give up its writing ends before it reads. While errWrite stayed open here,
    // the error pipe would never come to its end and the loop below would wait for ever.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    ASSERT_TRUE(started) << GetLastError();
    std::string err;
    char buffer[512];
    // Reads until the child's end is closed, and only then waits for the child. The other way
    // round, a child blocked on a full pipe would never exit.
    for (DWORD got = 0; ReadFile(errRead, buffer, sizeof buffer, &got, nullptr) && got != 0;)
        err.append(buffer, got);
    CloseHandle(errRead);
    // If the child is still running after 20 seconds, the status read next is STILL_ACTIVE, 259,
    // and the comparison with 3 fails.
    WaitForSingleObject(process.hProcess, 20000);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(status, 3u);
    EXPECT_EQ(err, "pelvora-decode: írási hiba a szabványos kimeneten: Broken pipe\n");
}
#endif

// The program as a shell's coprocess: `start ARGS` runs it, `ask REQUEST`
// writes one line and reads one line back, `stop` ends it. `read -t` turns
// an answer held back into a failure instead of a hang.
const std::string coprocessShell = R"(
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in" "$dir/out"
start() { # ARGS: the program, reading from fd 3 and answering on fd 4
    "$0" "$@" <"$dir/in" >"$dir/out" &
    pid=$!
    exec 3>"$dir/in" 4<"$dir/out"
}
ask() { # REQUEST: one line to the program, one line back
    printf '%s\n' "$1" >&3
    IFS= read -r -t 20 answer <&4 || { echo "no answer to $1" >&2; kill "$pid"; exit 1; }
    printf '%s\n' "$answer"
}
stop() { exec 3>&-; wait "$pid"; echo "status $?" >&2; exec 4<&-; }
)";

// A caller that writes one request and waits for its answer before the next
// gets it, although standard output is a pipe.
TEST(Cli, AnswersComeBeforeTheProgramWaitsForMoreInput)
{
#ifdef _WIN32
    GTEST_SKIP() << "drives the program as a coprocess of a POSIX shell";
#endif
    // Opening a fifo waits until its other end is opened too. The background program opens "in"
    // and then "out", and start opens them in the same order, so the two sides meet; with one side
    // turned round each would wait for the other.
    const std::string script = coprocessShell + R"(
start
ask A475
ask C223
stop
start --encode -
ask "47uF 16V"
ask "1nF D"
stop
)";
    // bash and not /bin/sh, since read -t is not part of the POSIX shell.
    const ProgramResult r =
        runProgram("/bin/bash", {"-c", script, PELVORA_DECODE}, "", localeEnvironment("hu_HU.UTF-8"));
    // This is the status of the script. It turns 1 when ask gets no answer in time; the program's
    // own statuses are echoed by stop and checked at the end.
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out,
              "A475\tÉrték: 4,70 uF  10V\n"
              "C223\tÉrték: 220,00 uF  16V\n"
              "C474\tÉrték: 47,00 uF  16V\n"
              "D108\tÉrték: 1,00 nF  20V\n");
    EXPECT_EQ(r.err, "status 0\nstatus 0\n");
}

// With --one-line a coprocess gets exactly one line for each line it
// writes: for a blank one, a refused one and one that fits nine markings too.
TEST(Cli, OneLinePerRequestLineForACoprocess)
{
#ifdef _WIN32
    GTEST_SKIP() << "drives the program as a coprocess of a POSIX shell";
#endif
    const std::string script = coprocessShell + R"(
start --one-line
ask A475
ask ""
ask b475
ask C223
stop
start --encode - --one-line
ask "47uF 16V"
ask " "
ask 4u7
ask "4,75uF"
ask "1nF D"
stop
)";
    const ProgramResult r =
        runProgram("/bin/bash", {"-c", script, PELVORA_DECODE}, "", localeEnvironment("hu_HU.UTF-8"));
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    // The request 4u7 names no voltage and so fits every letter. With --one-line the markings come
    // on a single line with tabs between them. voltageText begins with a blank, which is dropped
    // here because the literal before it already has both.
    std::string nine;
    for (const TVoltageCode &row : VoltageCodes)
        nine += (nine.empty() ? "" : "\t") + std::string(1, row.letter) + "475\tÉrték: 4,70 uF  " +
                std::string(row.voltageText.substr(1));
    EXPECT_EQ(r.out,
              "A475\tÉrték: 4,70 uF  10V\n"
              "\n"
              "pelvora-decode: 3. sor: „b475”: az 1. karakter („b”) nem feszültségbetű; ezek lehetnek: e G J A C "
              "D E V H\n"
              "C223\tÉrték: 220,00 uF  16V\n"
              "C474\tÉrték: 47,00 uF  16V\n"
              "\n" +
                  nine +
                  "\n"
                  "pelvora-decode: 4. sor: „4,75uF”: 4,75 uF nem írható fel jelöléssel (két értékes számjegy, "
                  "100 pF és 990 mF között); a legközelebbiek: …475 (4,7 uF) és …485 (4,8 uF)\n"
                  "D108\tÉrték: 1,00 nF  20V\n");
    // The refusals still turn the program's status to 1, although standard error gets no message
    // from it.
    EXPECT_EQ(r.err, "status 1\nstatus 1\n") << "refusals are answers, on standard output";
}

// A read error ends the run where it happens, as a write error does.
TEST(Cli, ReadErrorsStopAtOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "reads a directory as standard input from a POSIX shell";
#endif
    // A directory can be opened as standard input but not read. A475 stands before the dash and is
    // answered; A106 after it must not be, because the read error ends the run.
    const ProgramResult decoding = decodeInShell("exec \"$0\" A475 - A106 < /");
    EXPECT_EQ(decoding.exitStatus, 3);
    EXPECT_EQ(decoding.out, "A475\tÉrték: 4,70 uF  10V\n") << "nothing after the read error";
    EXPECT_EQ(decoding.err.rfind("pelvora-decode: olvasási hiba a szabványos bemeneten: ", 0), 0u) << decoding.err;
    EXPECT_EQ(lineCount(decoding.err), 1u) << decoding.err;

    // Here standard input is the only source, so the failure leaves nothing on standard output.
    const ProgramResult encoding = decodeInShell("exec \"$0\" --encode - < /");
    EXPECT_EQ(encoding.exitStatus, 3);
    EXPECT_EQ(encoding.out, "");
    EXPECT_EQ(lineCount(encoding.err), 1u) << encoding.err;
}

// Both streams share one destination, so a message that was written out earlier or later than the
// lines around it would show up in the wrong place.
TEST(Cli, MessagesKeepTheirPlaceWhenBothStreamsGoToOneFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "drives the program from a POSIX shell (/dev/full, pipes, trap)";
#endif
    const ProgramResult decoding = decodeInShell("exec \"$0\" 2>&1", "A475\nZZZZ\nC223\n");
    // Compares the text up to the quoted marking, which leaves the wording of the fault to other
    // tests. If the message were missing, find would give npos, the whole output would be compared
    // and the test would fail.
    EXPECT_EQ(decoding.out.substr(0, decoding.out.find("ZZZZ")),
              "A475\tÉrték: 4,70 uF  10V\npelvora-decode: 2. sor: „");
    EXPECT_TRUE(decoding.out.ends_with("\nC223\tÉrték: 220,00 uF  16V\n")) << decoding.out;

    const ProgramResult encoding = decodeInShell("exec \"$0\" --encode - 2>&1", "47uF C\nbad\n1nF D\n");
    EXPECT_EQ(encoding.out.substr(0, encoding.out.find("bad")),
              "C474\tÉrték: 47,00 uF  16V\npelvora-decode: 2. sor: „");
    EXPECT_TRUE(encoding.out.ends_with("\nD108\tÉrték: 1,00 nF  20V\n")) << encoding.out;
}

// A bad line costs no write of its own: messages are gathered as the output
// lines are, also where both streams go to one file, in their order.
TEST(Cli, BadLinesCostNoWritesOfTheirOwn)
{
#ifdef _WIN32
    GTEST_SKIP() << "counts system calls with strace";
#endif
    // Tries strace on a real command and does not just look for it, because tracing may be
    // forbidden where the program is installed, as in some containers.
    if (decodeInShell("command -v strace >/dev/null && strace -o /dev/null true").exitStatus != 0)
        GTEST_SKIP() << "strace cannot run here";
    std::string input, inOrder;
    for (int i = 0; i < 20000; ++i) {
        input += i % 10 == 9 ? "ZZZZ\n" : "A475\n";
        inOrder += i % 10 == 9 ? "pelvora-decode: " + std::to_string(i + 1) +
                                     ". sor: „ZZZZ”: az 1. karakter („Z”) nem feszültségbetű; ezek lehetnek: e G J A "
                                     "C D E V H\n"
                               : "A475\tÉrték: 4,70 uF  10V\n";
    }
    const struct {
        const char *why;
        const char *redirection;
    } cases[] = {
        {"two files", ">/dev/null 2>/dev/null"},
        {"one file", ">\"$dir/both\" 2>&1"},
        {"one pipe", "2>&1 | cat >\"$dir/both\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // strace writes one line per write call to its own file, apart from the output under test.
        // The count goes to standard error, so r.err is just a number, and what both streams wrote
        // into one file comes back as r.out.
        const ProgramResult r = decodeInShell(
            // LeakSanitizer cannot run under ptrace, and would end the output with its complaint
            std::string("dir=$(mktemp -d); trap 'rm -rf \"$dir\"' EXIT; ASAN_OPTIONS=detect_leaks=0 strace -qq -e "
                        "trace=write -o \"$dir/calls\" "
                        "\"$0\" ") +
                c.redirection + "; wc -l <\"$dir/calls\" >&2; [ ! -f \"$dir/both\" ] || cat \"$dir/both\"",
            input);
        // 2000 bad lines: two writes each before
        EXPECT_LT(std::stoi(r.err), 100) << "write calls";
        // With two files the output went to /dev/null and there is nothing to compare. EXPECT_TRUE
        // on a plain comparison keeps a failure from printing two texts of 20000 lines each.
        if (std::string(c.redirection).find("2>&1") != std::string::npos) {
            EXPECT_TRUE(r.out == inOrder) << "messages in their place among the lines";
        }
    }
}

// Encoding answers with the very line that decoding the marking would print. Value and voltage may
// come as two arguments or as one.
TEST(EncodeCli, ValueAndVoltageGiveTheMarkingAsDecodingPrintsIt)
{
    const ProgramResult one = decode({"--encode", "47uF", "16V"});
    EXPECT_EQ(one.exitStatus, 0) << one.err;
    EXPECT_EQ(one.out, "C474\tÉrték: 47,00 uF  16V\n");

    // The value takes the locale's full stop, but 2,5V keeps its comma: voltages are printed as
    // the table has them, however the request wrote them.
    const ProgramResult quoted = decode({"--encode", "4,7 µF 2.5V"}, "", "C");
    EXPECT_EQ(quoted.out, "e475\tÉrték: 4.70 uF  2,5V\n");

    std::string every;
    for (const TVoltageCode &row : VoltageCodes)
        every += std::string(1, row.letter) + "475\tÉrték: 4,70 uF " + std::string(row.voltageText) + "\n";
    // 4u7 is 4,7 µF with the unit's letter in place of the decimal separator, as in 6V3 and 2v5
    // below.
    const ProgramResult all = decode({"--encode", "4u7"});
    EXPECT_EQ(all.exitStatus, 0) << all.err;
    EXPECT_EQ(all.out, every) << "without a voltage, every letter in the table's order";

    // The unit asked for does not decide the unit printed: 0.015mF comes back as 15,00 uF. A value
    // with one significant digit is filled up with a zero, 0,005 uF being 50 * 10^(4 - 8), hence
    // 508.
    const struct {
        std::vector<std::string> args;
        const char *out;
    } forms[] = {
        {{"--encode", "47uF", "6V3"}, "J474\tÉrték: 47,00 uF  6,3V\n"},
        {{"--encode", "47uF 2v5"}, "e474\tÉrték: 47,00 uF  2,5V\n"},
        {{"--encode", "4,7\u00A0µF\u202F10\u2009V"}, "A475\tÉrték: 4,70 uF  10V\n"},
        {{"--encode", "0.015uF", "A"}, "A157\tÉrték: 15,00 nF  10V\n"},
        {{"--encode", "0,005 uF", "A"}, "A508\tÉrték: 5,00 nF  10V\n"},
        {{"--encode", "4700000pF", "A"}, "A475\tÉrték: 4,70 uF  10V\n"},
        {{"--encode", "0.015mF", "A"}, "A154\tÉrték: 15,00 uF  10V\n"},
    };
    for (const auto &c : forms) {
        const ProgramResult r = decode(c.args);
        EXPECT_EQ(r.exitStatus, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// picofarads / 10^unitExponent as an exact decimal with `point`
std::string exactDecimal(std::uint64_t picofarads, int unitExponent, char point)
{
    // Works on the digits and never on a floating-point number, so no rounding can creep into a
    // value that has to match a marking exactly.
    std::string digits = std::to_string(picofarads);
    const auto decimals = static_cast<std::size_t>(unitExponent);
    // Adds zeros until one digit is left in front of the point. 100 pF in µF: "100" with 6
    // decimals gets 6 - 3 + 1 = 4 zeros, "0000100", which becomes 0.000100 and then 0.0001.
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, point);
    // The point stops the loop, so zeros of the whole part are kept: 100 with exponent 0 is "100."
    // here and ends as "100".
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == point)
        digits.pop_back();
    return digits;
}

// Every marking's exact value, m * 10^(4 - d) µF, written in each unit from
// pF to F, encodes to that marking, printed as decoding prints it.
TEST(EncodeCli, EveryMarkingsExactValueInEveryUnit)
{
    // The exponent is the power of ten that leads from a picofarad to the unit. µF stands next to
    // uF because both spellings have to be read.
    const struct {
        const char *text;
        int exponent;
    } units[] = {{"pF", 0}, {"nF", 3}, {"uF", 6}, {"µF", 6}, {"mF", 9}, {"F", 12}};
    std::string markings, requests, expected;
    // m starts at 10, so a value has one spelling only. With 05 allowed, 5 nF would have a second
    // marking and the way back would not be certain.
    for (const TVoltageCode &row : VoltageCodes)
        for (int m = 10; m <= 99; ++m)
            for (int d = 0; d <= 9; ++d)
                markings += row.letter + std::to_string(m) + std::to_string(d) + "\n";
    const ProgramResult decoded = decode({}, markings);
    // An ASSERT, because the loops below cut this output line by line and rely on one line for
    // each marking.
    ASSERT_EQ(decoded.exitStatus, 0) << decoded.err;

    std::size_t at = 0;
    for (const TVoltageCode &row : VoltageCodes) {
        for (int m = 10; m <= 99; ++m) {
            for (int d = 0; d <= 9; ++d) {
                // The same nesting as when the markings were written, so the next line of the
                // output is the one for this row, m and d. The + 1 takes in the line end.
                const std::size_t end = decoded.out.find('\n', at) + 1;
                const std::string line = decoded.out.substr(at, end - at);
                at = end;
                // 10^(4 - d) µF is 10^(10 - d) pF: for 475 that is 47 * 10^5 = 4700000. The
                // largest, 99 * 10^10, does not fit 32 bits.
                std::uint64_t picofarads = static_cast<std::uint64_t>(m);
                for (int k = 0; k < 10 - d; ++k)
                    picofarads *= 10;
                for (const auto &unit : units) {
                    // Odd exponents, nF and mF, get a full stop and the others a comma, so both
                    // separators are read under the one Hungarian locale.
                    const char point = unit.exponent % 2 ? '.' : ',';
                    // With two significant digits and no trailing zeros, a number such as 2.200,
                    // which could also mean thousands, never comes up here.
                    requests += exactDecimal(picofarads, unit.exponent, point) + unit.text + " " + row.letter + "\n";
                    expected += line;
                }
            }
        }
    }
    const ProgramResult encoded = decode({"--encode", "-"}, requests);
    EXPECT_EQ(encoded.exitStatus, 0);
    // Cut to 500 bytes so that a failure does not print thousands of messages.
    EXPECT_EQ(encoded.err.substr(0, 500), "");
    EXPECT_EQ(encoded.out, expected);
}

// A refused value comes with the markings next to it: two when it lies between neighbours, one
// when it is outside the range.
TEST(EncodeCli, ValuesNoMarkingExpressesNameTheNearest)
{
    // 47pF is below the smallest value, 10 * 10^(4 - 9) µF = 100 pF, and 1F above the largest, 99
    // * 10^4 µF = 0,99 F. Without a voltage "…" takes the letter's place. The numbers in the
    // message follow the locale even when the request was written with the other separator.
    const struct {
        std::vector<std::string> args;
        const char *locale;
        const char *message;
    } cases[] = {
        {{"--encode", "4.75uF", "10V"}, "hu_HU.UTF-8", "„4.75uF 10V”: 4,75 uF nem írható fel jelöléssel"},
        {{"--encode", "4.75uF", "10V"}, "hu_HU.UTF-8", "a legközelebbiek: A475 (4,7 uF) és A485 (4,8 uF)"},
        {{"--encode", "4.75uF", "10V"}, "C", "4.75 uF nem írható fel jelöléssel"},
        {{"--encode", "4.75uF", "10V"}, "C", "a legközelebbiek: A475 (4.7 uF) és A485 (4.8 uF)"},
        {{"--encode", "4.75uF"}, "hu_HU.UTF-8", "a legközelebbiek: …475 (4,7 uF) és …485 (4,8 uF)"},
        {{"--encode", "47pF"}, "hu_HU.UTF-8", "a legközelebbi: …109 (100 pF)"},
        {{"--encode", "1F", "H"}, "hu_HU.UTF-8", "a legközelebbi: H990 (0,99 F)"},
        // the voltages typed out on purpose: the message must list them in the menu's order
        {{"--encode", "47uF", "12V"}, "hu_HU.UTF-8", "„12V”) nincs kódbetű; lehet: 2,5V 4V 6,3V 10V 16V"},
        {{"--encode", "47MF"}, "hu_HU.UTF-8", "„M” nem mértékegység"},
        {{"--encode", "4.7e-6F"}, "hu_HU.UTF-8", "a kitevős alak („4.7e-6”) nem használható"},
        {{"--encode", "47E3pF"}, "hu_HU.UTF-8", "a kitevős alak („47E3”) nem használható"},
    };
    for (const auto &c : cases) {
        const ProgramResult r = decode(c.args, "", c.locale);
        EXPECT_EQ(r.exitStatus, 1) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(lineCount(r.err), 1u) << r.err;
    }
}

// A single separator followed by three digits is refused in every locale tried, as 2,200 may be
// 2.2 or 2200. Once the number itself settles it, by a repeated separator or by a second,
// different one, it is read as the locale groups digits; if it does not fit that, it is refused as
// unreadable.
TEST(EncodeCli, NumbersAsTheLocaleWritesThemAndNoGuessAtTheRest)
{
    const struct {
        std::vector<std::string> args;
        const char *locale;
        int status;
        std::string out;
        const char *message; // a part of the one message line, when status is 1
    } cases[] = {
        {{"--encode", "2,200 uF", "16V"}, "en_US.UTF-8", 1, "", "„2,200” kétféleképpen érthető"},
        {{"--encode", "2.200 µF", "16V"}, "de_DE.UTF-8", 1, "", "(2.2) vagy ezreselválasztó (2200)"},
        {{"--encode", "2,200 uF", "16V"}, "de_DE.UTF-8", 1, "", "(2,2) vagy ezreselválasztó (2200)"},
        {{"--encode", "1,000uF", "16V"}, "C", 1, "", "(1) vagy ezreselválasztó (1000)"},
        {{"--encode", "1,000,000 pF", "A"}, "en_US.UTF-8", 0, "A105\tÉrték: 1.00 uF  10V\n", ""},
        {{"--encode", "1.000.000 pF", "A"}, "de_DE.UTF-8", 0, "A105\tÉrték: 1,00 uF  10V\n", ""},
        {{"--encode", "1.000.000 pF", "A"}, "en_US.UTF-8", 1, "", "a szám („1.000.000”) nem olvasható"},
        {{"--encode", "1 000 µF", "16V"}, "hu_HU.UTF-8", 0, "C102\tÉrték: 1,00 mF = 1000,00 uF  16V\n", ""},
        {{"--encode", "1\u202F000 µF", "16V"}, "en_US.UTF-8", 0, "C102\tÉrték: 1.00 mF = 1000.00 uF  16V\n", ""},
        {{"--encode", "2.200,0 uF", "16V"}, "de_DE.UTF-8", 0, "C222\tÉrték: 2,20 mF = 2200,00 uF  16V\n", ""},
        // Windows groups hu-HU by U+00A0, the C library by "."; both read this alike
        {{"--encode", "2.200,0 uF", "16V"}, "hu_HU.UTF-8", 0, "C222\tÉrték: 2,20 mF = 2200,00 uF  16V\n", ""},
        {{"--encode", "2.200 uF", "16V"}, "hu_HU.UTF-8", 1, "", "„2.200” kétféleképpen érthető"},
        {{"--encode", ",47uF", "a"}, "hu_HU.UTF-8", 0, "A476\tÉrték: 470,00 nF  10V\n", ""},
        {{"--encode", "2,200.0 uF", "16V"}, "en_US.UTF-8", 0, "C222\tÉrték: 2.20 mF = 2200.00 uF  16V\n", ""},
#ifndef _WIN32
        // Wine's ps-AF writes ",": only the C library's has its own separator
        {{"--encode", "4\u066B70 uF A"}, "ps_AF.UTF-8", 0, "A475\tÉrték: 4\u066B70 uF  10V\n", ""},
#endif
        {{"--encode", "5.uF"}, "hu_HU.UTF-8", 1, "", "„5.”) a(z) „.” után nincs számjegy"},
        {{"--encode", "4,7.0uF"}, "hu_HU.UTF-8", 1, "", "a szám („4,7.0”) nem olvasható"},
        {{"--encode", "47uF", "50.V"}, "hu_HU.UTF-8", 1, "", "„50.”) a(z) „.” után nincs számjegy"},
        {{"--encode", std::string(39, '0') + "47uF", "A"}, "C", 0, "A474\tÉrték: 47.00 uF  10V\n", ""},
        {{"--encode", "4.7" + std::string(39, '0') + "uF", "A"}, "C", 0, "A475\tÉrték: 4.70 uF  10V\n", ""},
    };
    for (const auto &c : cases) {
        // Every row needs a value after --encode, because args[1] names it in the trace.
        SCOPED_TRACE(c.args[1] + " under " + c.locale);
        const ProgramResult r = decode(c.args, "", c.locale);
        EXPECT_EQ(r.exitStatus, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        // Rows that succeed leave the message empty, and it is not looked at.
        if (c.status == 1) {
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(lineCount(r.err), 1u) << r.err;
        }
    }
}

// What decoding prints can be asked for again, under a locale whose decimal
// separator is not ASCII too.
TEST(EncodeCli, EveryValueLineEncodesBackUnderItsOwnLocale)
{
    // Every marking there is, 900 for each letter.
    std::string markings;
    for (const TVoltageCode &row : VoltageCodes)
        for (int m = 10; m <= 99; ++m)
            for (int d = 0; d <= 9; ++d)
                markings += row.letter + std::to_string(m) + std::to_string(d) + "\n";
    // Three decimal separators: U+066B, a comma and a full stop.
    for (const char *locale : {"ps_AF.UTF-8", "hu_HU.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        const ProgramResult decoded = decode({}, markings, locale);
        ASSERT_EQ(decoded.exitStatus, 0) << decoded.err;
#ifndef _WIN32
        // Without this a missing locale would go unnoticed: the program would print an ASCII
        // separator, and the way back would succeed without the case it is here for.
        if (locale == std::string("ps_AF.UTF-8")) {
            ASSERT_NE(decoded.out.find("4\u066B70 uF"), std::string::npos) << "the test's ps_AF locale is missing";
        }
#endif
        // "4,70 uF  10V" from each line; the millifarads say the same as the microfarads after them
        std::string requests;
        for (std::size_t at = 0; at < decoded.out.size();) {
            // Relies on a line end after every line, the last one too, so that at finally reaches
            // the size and ends the loop.
            const std::size_t end = decoded.out.find('\n', at);
            std::string line = decoded.out.substr(at, end - at);
            at = end + 1;
            // The prefix is measured in bytes by its own size, since É and é take two each.
            line = line.substr(line.find("Érték: ") + std::string("Érték: ").size());
            // Keeps one of the two values: "1,00 mF = 1000,00 uF  16V" becomes "1,00 mF  16V". The
            // + 3 steps over " uF", and the blanks and the voltage stay.
            if (const std::size_t mF = line.find(" mF = "); mF != std::string::npos)
                line = line.substr(0, mF) + " mF" + line.substr(line.find(" uF", mF) + 3);
            requests += line + "\n";
        }
        const ProgramResult encoded = decode({"--encode", "-"}, requests, locale);
        EXPECT_EQ(encoded.exitStatus, 0);
        EXPECT_EQ(encoded.err.substr(0, 500), "");
        // The requests are in the order of the markings, so the two outputs can be compared as a
        // whole.
        EXPECT_EQ(encoded.out, decoded.out);
    }
}

// Blanks around a request and between its parts do not matter, and a CR before the line end is
// dropped, so the message quotes the request without it.
TEST(EncodeCli, BatchFromStandardInputGoesOnAfterErrors)
{
    const ProgramResult r = decode({"--encode", "-"}, "47uF 16V\n\n4,75 uF A\r\n  1 nF   D \nbad\n");
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "C474\tÉrték: 47,00 uF  16V\nD108\tÉrték: 1,00 nF  20V\n");
    EXPECT_NE(r.err.find("pelvora-decode: 3. sor: „4,75 uF A”"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("pelvora-decode: 5. sor: „bad”: nem számmal kezdődik"), std::string::npos) << r.err;
}

// The reader keeps one bounded line at a time: a hundred times the input
// must not take noticeably more memory. The inputs are written to files so
// that this process's own memory is the same for both runs.
TEST(DecodeCli, StreamsInConstantMemory)
{
    // Writes `lines` markings of five bytes each and returns the path. The stream is closed when
    // the function returns, so the program finds the whole file; removing it is up to the caller.
    auto inputFile = [](int lines) {
        // unique: another build's run of this test may share the folder
        const std::string path = testing::TempDir() + "pelvora-markings-" + std::to_string(lines) + "-" +
                                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < lines; ++i)
            out << "A475\n";
        return path;
    };
    auto env = localeEnvironment("hu_HU.UTF-8");
    // AddressSanitizer's quarantine would otherwise hold every freed line
    const char *asan = std::getenv("ASAN_OPTIONS");
    // The environment built above does not hold the caller's sanitizer options, so they are passed
    // on here with one more added at the end.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":quarantine_size_mb=0");
    // About 50 kB against 5 MB of input.
    const std::string smallInput = inputFile(10000), largeInput = inputFile(1000000);
    const ProgramResult small = runProgramOnFile(PELVORA_DECODE, {}, smallInput, env, true);
    const ProgramResult large = runProgramOnFile(PELVORA_DECODE, {}, largeInput, env, true);
    // Removed before the ASSERTs, which leave the test when they fail and would leave the files
    // behind.
    std::remove(smallInput.c_str());
    std::remove(largeInput.c_str());
    ASSERT_EQ(small.exitStatus, 0) << small.err;
    ASSERT_EQ(large.exitStatus, 0) << large.err;
#if defined(_WIN32) || defined(PELVORA_EMULATED)
    // Wine's own working set wanders by a megabyte or two between runs, and
    // qemu-user's (its translated code) grows by two on ppc64el; a reader
    // that kept its lines would grow by seven
    const long allowedKiB = 4096;
#else
    // Well below the 5 MB of the large input, so a program that kept even the bare text of its
    // lines would go over it.
    const long allowedKiB = 1024;
#endif
    // Compares two runs of the same program, so what its code and libraries take cancels out and
    // only growth with the input is measured.
    EXPECT_LT(large.maxResidentKiB - small.maxResidentKiB, allowedKiB)
        << small.maxResidentKiB << " KiB for 10000 lines, " << large.maxResidentKiB << " KiB for 1000000";
}

} // namespace
