#include "decoded_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "quoted_text.h"
#include "value_line.h"

namespace {

// The lines are made once and reused: every one must still be the line the
// menus would give, its letter as the table writes it (a475 is A475), and
// the quick check must take exactly the markings that markingProblem takes.
TEST(DecodedLines, EveryByteNearAMarkingAsMarkingProblemSaysAndEveryLineAsTheMenusGiveIt)
{
    for (const char *separator : {",", ".", "\u066B"}) {
        SCOPED_TRACE(separator);
        DecodedLines lines(separator);
        const std::string digits = "0123456789/:x";
        std::size_t valid = 0;
        for (int letter = 0; letter < 256; ++letter) {
            for (const char first : digits) {
                for (const char second : digits) {
                    for (const char exponent : digits) {
                        const std::string marking{static_cast<char>(letter), first, second, exponent};
                        const std::string line(lines.lineFor(marking));
                        ASSERT_EQ(line.empty(), markingProblem(marking).has_value()) << marking;
                        if (line.empty())
                            continue;
                        ++valid;
                        const TVoltageCode &row = *readVoltageLetter(static_cast<unsigned char>(marking[0]));
                        const TCodeEntry entry = enteredCode(row, first - '0', second - '0', exponent - '0');
                        ASSERT_EQ(line, row.letter + marking.substr(1) + "\t" +
                                            BuildValueLine(entry.Capacitance, entry.VoltageText, separator) + "\n");
                        // asked again, from the lines already made
                        ASSERT_EQ(lines.lineFor(marking), line);
                    }
                }
            }
        }
        // every row's letter in both cases, but e and E, which are two rows
        EXPECT_EQ(valid, (2 * VoltageCodes.size() - 2) * 9 * 10 * 10);
    }
    DecodedLines lines(",");
    for (const char *marking : {"", "A47", "A4755", "A475\n", " A475"})
        EXPECT_EQ(lines.lineFor(marking), "") << marking;
}

// Refusals are kept while few and made anew past that: either way the same
// words as markingProblem's, however often a text comes.
TEST(DecodedLines, RefusalsKeptOrNotSayWhatMarkingProblemSays)
{
    DecodedLines lines(",");
    std::vector<std::string> markings;
    for (int i = 0; i < 6000; ++i)
        markings.push_back("Z" + std::to_string(i));
    markings.push_back(std::string(100, 'x')); // too long to keep
    for (int round = 0; round < 2; ++round) {
        for (const std::string &marking : markings) {
            const std::string expected = quotedText(marking) + ": " + *markingProblem(marking);
            ASSERT_EQ(lines.refusalFor(marking), expected) << marking << ", round " << round;
        }
    }
    EXPECT_EQ(lines.keptRefusal("Z1") ? *lines.keptRefusal("Z1") : "", quotedText("Z1") + ": " + *markingProblem("Z1"));
    EXPECT_EQ(lines.keptRefusal(markings.back()), nullptr) << "a long text is not kept";
}

} // namespace
