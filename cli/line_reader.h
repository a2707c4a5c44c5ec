#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Longer lines are not kept whole: no marking or request is near this long,
// and the reader's memory stays bounded whatever the input.
inline constexpr std::size_t lineLimit = 256;

// What a message says of a line past the limit.
std::string overlongLineMessage();

// Standard input one line at a time, in bounded memory. A line ends at LF,
// CRLF or a lone CR. Blanks around a line (see blankLengthAt) do not count
// against the limit, and a UTF-8 byte-order mark at the very start is skipped.
// Input that starts with a UTF-16 byte-order mark (little- or big-endian, as
// Windows PowerShell and Notepad write it) is read as UTF-8 made from it; a
// lone surrogate or an odd last byte becomes U+FFFD.
// It reads `in` in large blocks straight from its descriptor
// (platform::readAvailable), so nothing else may read from `in`.
class LineReader {
public:
    // `beforeRead` runs before each read of `in`, which is when it may wait:
    // all that was read before is used up.
    explicit LineReader(std::FILE *in, std::function<void()> beforeRead = {});

    // Reads the next line; false at the end of the input, and on a read error
    // (a line it cut short is dropped). After the end it reads no more.
    bool next();
    // The line without its blanks: whole, or its first bytes when overlong.
    // Valid until the next call of next().
    std::string_view line() const { return text; }
    // Whether the line, blanks aside, is longer than lineLimit bytes.
    bool overlong() const { return tooLong; }
    // 1 for the first line.
    std::size_t number() const { return lines; }
    // The errno of a read error, or 0.
    int readError() const { return error; }
    // Whether the input is UTF-16 read from its byte-order mark.
    bool readsUtf16() const { return encoding != Encoding::utf8; }
    // Whether the input, with no byte-order mark, starts as UTF-16 does: up
    // to its first UTF-16 line end, every other byte 0 and none between them
    // (ASCII and Latin-1 text in UTF-16), however short that line is. Known
    // once next() has returned the first line.
    bool looksLikeUnmarkedUtf16() const { return unmarkedUtf16; }

private:
    bool fill();
    bool fillUtf16();
    std::size_t decodeUtf16(char *out, std::size_t room, bool atEnd);
    void take(std::string_view piece);
    void takeTail(std::string_view piece);
    void enterTail();

    std::FILE *in;
    std::function<void()> beforeRead;
    std::unique_ptr<char[]> buffer; // made at the first read
    std::size_t begin = 0;          // the unread bytes are buffer[begin, end)
    std::size_t end = 0;
    bool ended = false;
    bool afterCarriageReturn = false; // an LF now still belongs to the last line
    bool atStart = true;
    bool unmarkedUtf16 = false;
    enum class Encoding { utf8, utf16le, utf16be } encoding = Encoding::utf8;
    std::string undecoded; // UTF-16 bytes read but not yet made UTF-8
    // a line that does not lie whole in the buffer, kept up to a bound
    std::string kept;
    std::string_view text;
    bool tooLong = false;
    bool inTail = false;
    std::string tailBlank; // the start of a blank cut by a read, past the kept bytes
    std::size_t lines = 0;
    int error = 0;
};
