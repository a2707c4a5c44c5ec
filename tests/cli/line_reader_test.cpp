/*
 * Writes exact bytes to a temporary file, reads them back through LineReader and compares the
 * text, overlong flag and number of the lines. readAll does this for the tests of content and also
 * checks that reading ended without an error; the last test builds its own unreadable stream. The
 * inputs are shaped around the reader's limits: the longest line, the edge of a block, mixed line
 * ends and UTF-16.
 */
#include "line_reader.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Line {
    std::string text;
    bool overlong;
    std::size_t number;
    bool operator==(const Line &) const = default;
    friend void PrintTo(const Line &l, std::ostream *os)
    {
        *os << l.number << ": \"" << l.text << "\"" << (l.overlong ? " overlong" : "");
    }
};

// tmpfile opens in binary mode, so the CR and LF bytes reach the reader as given. The reader still
// exists when the file is closed here, so it must not touch the file on destruction.
std::vector<Line> readAll(const std::string &input)
{
    std::FILE *file = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), file);
    // A stream must be repositioned between writing and reading; this also returns to the first
    // byte.
    std::rewind(file);
    LineReader reader(file);
    std::vector<Line> lines;
    while (reader.next())
        lines.push_back({std::string(reader.line()), reader.overlong(), reader.number()});
    EXPECT_EQ(reader.readError(), 0);
    std::fclose(file);
    return lines;
}

TEST(LineReader, LinesOfEveryLengthAroundTheLimitAndTheChunk)
{
    const std::string atLimit(lineLimit, 'x');
    // its buffer holds 511 bytes a call: lines that cross it, and NUL bytes
    const std::string crossing = std::string(600, ' ') + "A475" + std::string(600, ' ');
    // The explicit length keeps the NUL and the B, as a plain literal would end at the NUL.
    const std::string nul("A\0B", 3);
    const std::vector<Line> lines =
        readAll(atLimit + "\n" + atLimit + "y\n" + crossing + "\n" + nul + "\r\n\n" + "last");
    const std::vector<Line> expected = {
        {atLimit, false, 1}, {atLimit.substr(0, 4), true, 2}, {"A475", false, 3}, {nul, false, 4}, {"", false, 5},
        {"last", false, 6},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // an overlong line keeps only its start; check that much
        Line got = lines[i];
        // The expected text of the overlong line is 4 characters long, so only those are compared;
        // the number must still be 2, one line however long.
        if (got.overlong)
            got.text = got.text.substr(0, expected[i].text.size());
        EXPECT_EQ(got, expected[i]);
    }
}

TEST(LineReader, LinesEndAtLineFeedCarriageReturnOrBoth)
{
    const std::vector<Line> lines = readAll("A475\rA106\rC223\r\nD108\n\r\r\nE100\n\rlast");
    const std::vector<Line> expected = {
        {"A475", false, 1}, {"A106", false, 2}, {"C223", false, 3}, {"D108", false, 4}, {"", false, 5},
        {"", false, 6},     {"E100", false, 7}, {"", false, 8},     {"last", false, 9},
    };
    EXPECT_EQ(lines, expected);

    // a CR that ends the reader's block, and its LF at the start of the next:
    // one line end, not two
    std::string input;
    while (input.size() + 5 < (1u << 16) - 1)
        input += "A475\n";
    // 13106 lines of 5 bytes make 65530, so 5 x's fill up to 65535; the CR is then byte 65536 and
    // its LF byte 65537.
    input += std::string((1u << 16) - 1 - input.size(), 'x');
    input += "\r\nC223\n";
    const std::vector<Line> crossing = readAll(input);
    ASSERT_GE(crossing.size(), 2u);
    EXPECT_EQ(crossing.back(), (Line{"C223", false, crossing.size()}));
    const std::size_t markings = crossing.size() - 2;
    EXPECT_EQ(crossing[markings].text, std::string((1u << 16) - 1 - 5 * markings, 'x'));
}

TEST(LineReader, ByteOrderMarkOnlyAtTheStart)
{
    // The literals are split because a hex escape takes in the hex digits that follow: \xBF joined
    // to A475 would be a single escape.
    const std::vector<Line> lines = readAll(
        "\xEF\xBB\xBF"
        "A475\n\xEF\xBB\xBF"
        "C223\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "A475");
    EXPECT_EQ(lines[1].text,
              "\xEF\xBB\xBF"
              "C223")
        << "inside the text it is a character, and refused";
    EXPECT_TRUE(readAll("").empty());
}

// Code units and surrogate pairs cut between the reader's blocks, at every
// offset a block boundary can fall on.
TEST(LineReader, Utf16AcrossBlocks)
{
    for (const bool big : {false, true}) {
        std::string input = big ? "\xFE\xFF" : "\xFF\xFE";
        const auto unit = [&](unsigned u) {
            input += static_cast<char>(big ? u >> 8 : u & 0xFF);
            input += static_cast<char>(big ? u & 0xFF : u >> 8);
        };
        const int lines = 30000;
        for (int i = 0; i < lines; ++i) {
            // Lines alternate between 6 and 8 bytes, so the surrogate pair does not keep one fixed
            // offset; with the mark, the input is 210002 bytes.
            if (i % 2)
                unit(0x00C9); // É
            unit(0xD83D);     // 😀
            unit(0xDE00);
            unit('\n');
        }
        const std::vector<Line> read = readAll(input);
        ASSERT_EQ(read.size(), static_cast<std::size_t>(lines)) << (big ? "big-endian" : "little-endian");
        for (std::size_t i = 0; i < read.size(); ++i)
            ASSERT_EQ(read[i].text, i % 2 ? "É😀" : "😀") << "line " << i + 1;
    }
}

TEST(LineReader, ReportsAReadError)
{
#ifdef _WIN32
    GTEST_SKIP() << "the C runtime cannot reopen a stream with another mode";
#endif
    // a stream open only for writing cannot be read
    std::FILE *file = std::tmpfile();
    std::FILE *writeOnly = std::freopen(nullptr, "w", file);
    ASSERT_NE(writeOnly, nullptr);
    LineReader reader(writeOnly);
    // next() returns false at the end of input as well as on failure; readError() tells the two
    // apart.
    EXPECT_FALSE(reader.next());
    EXPECT_NE(reader.readError(), 0);
    std::fclose(writeOnly);
}

} // namespace
