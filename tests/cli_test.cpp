/*
 * Runs the built pelvora-decode program as a child process and checks its output, error text and
 * exit status. Most tests go through decode(), which fixes the locale, since the decimal separator
 * printed depends on it. Markings and values are given as arguments or on standard input, and the
 * status tells success (0), a refused item (1) and wrong usage (2) apart. The later tests turn
 * values into markings, send decoded output back through the encoder and compare memory use for a
 * small and a large input.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run_program.h"

namespace {

// LC_ALL outranks LANG and the other LC_ variables, so it alone settles the locale. LOCPATH, where
// glibc looks for locale files, is passed on only if set here, as getenv returns null otherwise.
std::vector<std::string> localeEnvironment(const std::string &locale)
{
    std::vector<std::string> env{"LC_ALL=" + locale};
    if (const char *locpath = std::getenv("LOCPATH"))
        env.push_back(std::string("LOCPATH=") + locpath);
    return env;
}

// The Hungarian locale is the default, so expected values have a decimal comma unless a test names
// another locale.
ProgramResult decode(const std::vector<std::string> &args, const std::string &input = "",
                     const std::string &locale = "hu_HU.UTF-8")
{
    return runProgram(PELVORA_DECODE, args, input, localeEnvironment(locale));
}

TEST(DecodeCli, ArgumentsUnderCommaAndFullStop)
{
    const ProgramResult hu = decode({"A475", "e990", "E100"});
    EXPECT_EQ(hu.exitStatus, 0) << hu.err;
    // The last digit counts down from 10 to give the power of ten in pF: A475 is 47 × 10^5 pF =
    // 4,70 uF, e990 is 99 × 10^10 pF = 990 mF, and D108 further down is 10 × 10^2 pF = 1 nF.
    // Values in mF are repeated in uF.
    EXPECT_EQ(hu.out, "A475\tÉrték: 4,70 uF  10V\n"
                      "e990\tÉrték: 990,00 mF = 990000,00 uF  2,5V\n"
                      "E100\tÉrték: 100,00 mF = 100000,00 uF  25V\n");
    EXPECT_EQ(hu.err, "");

    const ProgramResult c = decode({"A475"}, "", "C");
    EXPECT_EQ(c.out, "A475\tÉrték: 4.70 uF  10V\n");

    // Calls runProgram directly, because decode() would set LC_ALL.
    const ProgramResult unset = runProgram(PELVORA_DECODE, {"D108"}, "", {});
#ifdef _WIN32
    // no locale named: the user's own setting, Hungarian where the tests run
    EXPECT_EQ(unset.out, "D108\tÉrték: 1,00 nF  20V\n") << "no locale: the user's setting";
#else
    EXPECT_EQ(unset.out, "D108\tÉrték: 1.00 nF  20V\n") << "no locale: a full stop";
#endif
}

TEST(DecodeCli, StandardInputTrimsAndSkipsEmptyLines)
{
    // The last line has no line end and must still be decoded; lines of blanks alone are neither
    // output nor errors.
    const ProgramResult r = decode({}, "  A475 \r\n\n \t \r\nC223\r\n\tD108");
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "A475\tÉrték: 4,70 uF  10V\n"
                     "C223\tÉrték: 220,00 uF  16V\n"
                     "D108\tÉrték: 1,00 nF  20V\n");
    EXPECT_EQ(r.err, "");
}

struct InvalidCase {
    // Also becomes the name of the test, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char *why;
    std::string marking;
    std::string message; // a part of the error line
    // Set for markings that cannot be passed as a Windows argument; they are then tested through
    // standard input only.
    bool invalidUtf8 = false;

    // Failure reports show the short reason instead of a dump of the marking's raw bytes.
    friend void PrintTo(const InvalidCase &c, std::ostream *os) { *os << c.why; }
};

class DecodeCliInvalid : public testing::TestWithParam<InvalidCase> {};

TEST_P(DecodeCliInvalid, NamesTheMarkingAndTheFault)
{
    const InvalidCase &c = GetParam();
    // Standard input goes first: GTEST_SKIP returns from the test, so in the other order the
    // Windows run would skip both.
    for (const bool fromInput : {true, false}) {
        SCOPED_TRACE(fromInput ? "standard input" : "argument");
#ifdef _WIN32
        if (!fromInput && c.invalidUtf8)
            GTEST_SKIP() << "Windows hands arguments over as UTF-16, which cannot hold bytes that are not UTF-8";
#endif
        const ProgramResult r =
            fromInput ? decode({}, c.marking + "\nA475\n") : decode({c.marking, "A475"});
        EXPECT_EQ(r.exitStatus, 1);
        EXPECT_EQ(r.out, "A475\tÉrték: 4,70 uF  10V\n") << "decoding goes on after a bad marking";
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("pelvora-decode: ", 0), 0u) << r.err;
        // The first line feed must be the last byte, which rules out a second line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line per bad marking";
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw control characters";
    }
}

// Positions and lengths are counted in characters: É475 is 5 bytes, yet the fault is the first
// character and not the length. The bytes C0 B5 are an overlong form of the digit 5, so a lax
// decoder would read that marking as A455. The literal with \xff is split so that the escape does
// not take in the 5.
INSTANTIATE_TEST_SUITE_P(
    Markings, DecodeCliInvalid,
    testing::Values(
        InvalidCase{"lowerCaseA", "a475", "„a475”: az 1. karakter („a”) nem feszültségbetű"},
        InvalidCase{"caseHint", "v475", "(a kis- és a nagybetű különbözik)"},
        InvalidCase{"unknownLetter", "B475", "„B475”: az 1. karakter („B”) nem feszültségbetű"},
        InvalidCase{"accentedLetter", "É475", "(„É”) nem feszültségbetű"},
        InvalidCase{"zeroSecond", "A075", "„A075”: a 2. karakter nem lehet 0, csak 1–9"},
        InvalidCase{"letterAsDigit", "A4x5", "a 3. karakter („x”) nem számjegy"},
        InvalidCase{"letterAsExponent", "A47E", "a 4. karakter („E”) nem számjegy"},
        InvalidCase{"tooShort", "A47", "„A47”: a jelölés 4 karakteres, ez 3 karakter"},
        InvalidCase{"tooLong", "A4755", "ez 5 karakter"},
        InvalidCase{"notUtf8", "A4\xff" "5", "„A4\\xFF5”: nem érvényes UTF-8 szöveg", true},
        InvalidCase{"overlongUtf8", "A4\xc0\xb5" "5", "nem érvényes UTF-8", true},
        InvalidCase{"escapeIsShownEscaped", "A4\x1b" "5", "„A4\\x1B5”: a 3. karakter"},
        InvalidCase{"spaceInside", "A4 5", "a 3. karakter („ ”) nem számjegy"}),
    [](const auto &info) { return std::string(info.param.why); });

TEST(DecodeCli, EmptyArgumentIsInvalid)
{
    // An empty argument is a marking of 0 characters and is refused, unlike an empty input line,
    // which is skipped.
    const ProgramResult r = decode({""});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("„”: a jelölés 4 karakteres, ez 0 karakter"), std::string::npos) << r.err;
}

TEST(DecodeCli, OverlongInputLineIsReportedShortAndDoesNotStopDecoding)
{
    // The rest of the long line must be dropped up to its line feed, or its tail would be reported
    // as further bad markings before C223.
    const ProgramResult r = decode({}, std::string(100000, 'A') + "\nC223\n");
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "C223\tÉrték: 220,00 uF  16V\n");
    EXPECT_NE(r.err.find("túl hosszú sor"), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 200u) << "the message shows only the start of the line";
}

TEST(DecodeCli, Options)
{
    const ProgramResult help = decode({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out.rfind("Használat: pelvora-decode", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("pelvora-decode --encode ÉRTÉK [FESZÜLTSÉG]"), std::string::npos) << "both directions";

    const ProgramResult version = decode({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "pelvora-decode 1.0.0.0\n");

    // A475 stands before the bad option, yet nothing may be printed: the options have to be
    // checked before the first marking is decoded. --help takes no value, so --help=yes counts as
    // unknown.
    for (const char *option : {"--bogus", "-x", "--help=yes"}) {
        const ProgramResult bad = decode({"A475", option});
        EXPECT_EQ(bad.exitStatus, 2) << option;
        EXPECT_EQ(bad.out, "") << "a usage error decodes nothing";
        EXPECT_NE(bad.err.find("ismeretlen kapcsoló"), std::string::npos) << bad.err;
    }

    // After the two dashes, arguments are markings and no longer options.
    const ProgramResult afterDashes = decode({"--", "A475"});
    EXPECT_EQ(afterDashes.exitStatus, 0);
    EXPECT_EQ(afterDashes.out, "A475\tÉrték: 4,70 uF  10V\n");
}

TEST(EncodeCli, ValueAndVoltageGiveTheMarkingAsDecodingPrintsIt)
{
    const ProgramResult one = decode({"--encode", "47uF", "16V"});
    EXPECT_EQ(one.exitStatus, 0) << one.err;
    EXPECT_EQ(one.out, "C474\tÉrték: 47,00 uF  16V\n");

    // Value and voltage may share one argument. A comma is accepted in the input even under the C
    // locale; the output then has a full stop in the capacitance, while the voltage text keeps its
    // comma.
    const ProgramResult quoted = decode({"--encode", "4,7 µF 2.5V"}, "", "C");
    EXPECT_EQ(quoted.out, "e475\tÉrték: 4.70 uF  2,5V\n");

    // Without a voltage, there is one line for each of the nine voltage letters, from 2,5V up to
    // 50V.
    const ProgramResult all = decode({"--encode", "4u7"});
    EXPECT_EQ(all.exitStatus, 0) << all.err;
    EXPECT_EQ(all.out, "e475\tÉrték: 4,70 uF  2,5V\nG475\tÉrték: 4,70 uF  4V\nJ475\tÉrték: 4,70 uF  6,3V\n"
                       "A475\tÉrték: 4,70 uF  10V\nC475\tÉrték: 4,70 uF  16V\nD475\tÉrték: 4,70 uF  20V\n"
                       "E475\tÉrték: 4,70 uF  25V\nV475\tÉrték: 4,70 uF  35V\nH475\tÉrték: 4,70 uF  50V\n");
}

TEST(EncodeCli, ValuesNoMarkingExpressesNameTheNearest)
{
    // A marking holds two significant digits. 4.75uF needs three, so its neighbours 47 × 10^5 and
    // 48 × 10^5 pF are offered. The range runs from 10 × 10^1 pF (109) to 99 × 10^10 pF (990), so
    // 47pF and 1F have a neighbour on one side only. With no voltage given, an ellipsis stands for
    // the letter.
    const struct {
        std::vector<std::string> args;
        const char *message;
    } cases[] = {
        {{"--encode", "4.75uF", "10V"}, "„4.75uF 10V”: 4,75 uF nem írható fel jelöléssel"},
        {{"--encode", "4.75uF", "10V"}, "a legközelebbiek: A475 (4,7 uF) és A485 (4,8 uF)"},
        {{"--encode", "4.75uF"}, "a legközelebbiek: …475 (4,7 uF) és …485 (4,8 uF)"},
        {{"--encode", "47pF"}, "a legközelebbi: …109 (100 pF)"},
        {{"--encode", "1F", "H"}, "a legközelebbi: H990 (0,99 F)"},
        {{"--encode", "47uF", "12V"}, "nincs kódbetű"},
        {{"--encode", "47MF"}, "„M” nem mértékegység"},
    };
    for (const auto &c : cases) {
        const ProgramResult r = decode(c.args);
        EXPECT_EQ(r.exitStatus, 1) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // A missing value is wrong usage, hence status 2, while a value that cannot be encoded gives
    // 1.
    const ProgramResult missing = decode({"--encode"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.err.find("a --encode után egy érték kell"), std::string::npos) << missing.err;
}

TEST(EncodeCli, BatchFromStandardInputGoesOnAfterErrors)
{
    // The dash makes the program read requests from standard input, one per line. Two of the four
    // are refused, which sets status 1 but leaves the others printed in their input order.
    const ProgramResult r = decode({"--encode", "-"}, "47uF 16V\n\n4,75 uF A\r\n  1 nF   D \nbad\n");
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.out, "C474\tÉrték: 47,00 uF  16V\nD108\tÉrték: 1,00 nF  20V\n");
    EXPECT_NE(r.err.find("„4,75 uF A”"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("„bad”: nem számmal kezdődik"), std::string::npos) << r.err;
}

// Every marking decoded, its value line turned back into requests, and the
// same markings printed in the same lines.
TEST(EncodeCli, RoundTripOfEveryMarking)
{
    // 9 letters × 90 two-digit numbers × 10 last digits make 8100 markings.
    std::string markings;
    for (const char letter : std::string("eGJACDEVH"))
        for (int m = 10; m <= 99; ++m)
            for (int d = 0; d <= 9; ++d)
                markings += letter + std::to_string(m) + std::to_string(d) + "\n";
    const ProgramResult decoded = decode({}, markings);
    ASSERT_EQ(decoded.exitStatus, 0) << decoded.err;

    std::string requests;
    std::size_t at = 0;
    while (at < decoded.out.size()) {
        const std::size_t end = decoded.out.find('\n', at);
        const std::string line = decoded.out.substr(at, end - at);
        at = end + 1;
        // The label is measured with size() because its accented letters take two bytes each.
        std::string value = line.substr(line.find("Érték: ") + std::string("Érték: ").size());
        const std::size_t voltage = value.rfind(' ');
        // A line with two units is cut at the equals sign, otherwise at the double space. The
        // voltage keeps its leading space, so "990,00 mF = 990000,00 uF  2,5V" becomes the request
        // "990,00 mF 2,5V".
        const std::size_t valueEnd = value.find(" = ") != std::string::npos ? value.find(" = ") : value.find("  ");
        requests += value.substr(0, valueEnd) + value.substr(voltage) + "\n";
    }
    const ProgramResult encoded = decode({"--encode", "-"}, requests);
    EXPECT_EQ(encoded.exitStatus, 0) << encoded.err.substr(0, 500);
    // The comparison covers the order of the lines too, so the requests must stay in the order of
    // the decoded output.
    EXPECT_EQ(encoded.out, decoded.out);
}

// The reader keeps one bounded line at a time: a hundred times the input
// must not take noticeably more memory. The inputs are written to files so
// that this process's own memory is the same for both runs.
TEST(DecodeCli, StreamsInConstantMemory)
{
    auto inputFile = [](int lines) {
        const std::string path = testing::TempDir() + "markings-" + std::to_string(lines);
        // Binary mode keeps lines at 5 bytes on every platform. The stream is closed when the
        // lambda returns, so the file is complete before the program opens it.
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < lines; ++i)
            out << "A475\n";
        return path;
    };
    auto env = localeEnvironment("hu_HU.UTF-8");
    // AddressSanitizer's quarantine would otherwise hold every freed line
    const char *asan = std::getenv("ASAN_OPTIONS");
    // The setting is appended to the options already present, so those stay in force.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":quarantine_size_mb=0");
    const std::string smallInput = inputFile(10000), largeInput = inputFile(1000000);
    const ProgramResult small = runProgramOnFile(PELVORA_DECODE, {}, smallInput, env, true);
    const ProgramResult large = runProgramOnFile(PELVORA_DECODE, {}, largeInput, env, true);
    // Removed before the assertions, since a failing ASSERT returns at once and would leave the
    // files behind.
    std::remove(smallInput.c_str());
    std::remove(largeInput.c_str());
    ASSERT_EQ(small.exitStatus, 0) << small.err;
    ASSERT_EQ(large.exitStatus, 0) << large.err;
    // The inputs are 50000 and 5000000 bytes, about 4834 KiB apart, so a reader that kept its
    // whole input would exceed the 1024 KiB allowed.
    EXPECT_LT(large.maxResidentKiB - small.maxResidentKiB, 1024)
        << small.maxResidentKiB << " KiB for 10000 lines, " << large.maxResidentKiB << " KiB for 1000000";
}

} // namespace
