#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Longer lines are not kept whole: no marking or request is near this long,
// and the reader's memory stays bounded whatever the input.
inline constexpr std::size_t lineLimit = 256;

// Standard input one line at a time, in bounded memory. Blanks around a line
// (see blankLengthAt) do not count against the limit, and a UTF-8 byte-order
// mark at the very start is skipped.
class LineReader {
public:
    explicit LineReader(std::FILE *in)
        : in(in)
    {
    }

    // Reads the next line; false at the end of the input or on a read error.
    bool next();
    // The line without its blanks: whole, or its first bytes when overlong.
    std::string_view line() const { return text; }
    // Whether the line, blanks aside, is longer than lineLimit bytes.
    bool overlong() const { return tooLong; }
    // 1 for the first line.
    std::size_t number() const { return lines; }
    // The errno of a read error, or 0.
    int readError() const { return error; }

private:
    bool readPiece(std::string_view &piece, bool &lineEnds);
    void take(std::string_view piece);
    void enterTail();

    std::FILE *in;
    // fgets returns at a newline, so a person typing markings gets each answer
    // at once, where fread would wait for a full block
    char chunk[512];
    std::string kept;
    std::string_view text;
    bool tooLong = false;
    bool inTail = false;
    int tailState = 0; // how far into a multi-byte blank the tail is
    bool atStart = true;
    std::size_t lines = 0;
    int error = 0;
};
