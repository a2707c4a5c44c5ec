#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "blanks.h"
#include "platform.h"

namespace {

// Kept bytes: the limit, and room to see that a line goes past it.
constexpr std::size_t keptLimit = lineLimit + 4;

// Large reads keep a big input fast; a pipe or a terminal still hands over
// whatever it holds at once.
constexpr std::size_t bufferSize = 1 << 16;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view utf16BigEndianMark = "\xFE\xFF";

// the most UTF-8 one UTF-16 code unit (or a pair) becomes
constexpr std::size_t longestUtf8 = 4;

std::size_t putUtf8(char32_t c, char *out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Whether `start`, the first bytes of an input without a byte-order mark,
// begin as UTF-16 of Latin text does, up to the end of its first line: an
// empty or one-character line is told as surely as a long one, since a NUL
// byte belongs to no line of UTF-8 text.
bool startsAsUtf16(std::string_view start)
{
    if (start.size() < 2)
        return false;
    for (const std::size_t zero : {1u, 0u}) {
        bool alike = true;
        for (std::size_t i = 0; i + 1 < start.size() && i < 2 * keptLimit; i += 2) {
            const char other = start[i + 1 - zero];
            alike = start[i + zero] == '\0' && other != '\0';
            if (!alike || other == '\n')
                break;
        }
        if (alike)
            return true;
    }
    return false;
}

// Reads past the stream's own buffer, so that what a pipe has so far is
// handed over at once; a stream with no descriptor is read with fread.
std::size_t readSome(std::FILE *in, char *buffer, std::size_t size, int &error)
{
    const int descriptor = platform::descriptorOf(in);
    if (descriptor >= 0)
        return platform::readAvailable(descriptor, buffer, size, error);
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, size, in);
    if (got == 0 && std::ferror(in))
        error = errno != 0 ? errno : EIO;
    return got;
}

} // namespace

std::string overlongLineMessage()
{
    return "túl hosszú sor (több mint " + std::to_string(lineLimit) + " bájt)";
}

LineReader::LineReader(std::FILE *in, std::function<void()> beforeRead)
    : in(in)
    , beforeRead(std::move(beforeRead))
{
}

// Appends what `in` has to the unread bytes; false at the end or on an error.
bool LineReader::fill()
{
    if (ended && undecoded.empty())
        return false;
    if (!buffer)
        buffer.reset(new char[bufferSize]);
    if (begin == end)
        begin = end = 0;
    if (encoding != Encoding::utf8)
        return fillUtf16();
    if (beforeRead)
        beforeRead();
    const std::size_t got = readSome(in, buffer.get() + end, bufferSize - end, error);
    end += got;
    ended = got == 0;
    return got != 0;
}

// Makes UTF-8 of the whole code units in `undecoded` while `room` lasts;
// at the end of the input a unit or pair left incomplete is U+FFFD.
std::size_t LineReader::decodeUtf16(char *out, std::size_t room, bool atEnd)
{
    const bool big = encoding == Encoding::utf16be;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(undecoded[i]);
        const auto second = static_cast<unsigned char>(undecoded[i + 1]);
        return static_cast<char32_t>(big ? first << 8 | second : second << 8 | first);
    };
    std::size_t used = 0, written = 0;
    while (room - written >= longestUtf8 && undecoded.size() - used >= 2) {
        char32_t c = unitAt(used);
        std::size_t length = 2;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (undecoded.size() - used < 4 && !atEnd)
                break; // its pair may be in the next read
            const char32_t low = undecoded.size() - used >= 4 ? unitAt(used + 2) : 0;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                length = 4;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        written += putUtf8(c, out + written);
        used += length;
    }
    if (atEnd && undecoded.size() - used == 1 && room - written >= longestUtf8) {
        written += putUtf8(0xFFFD, out + written);
        ++used;
    }
    undecoded.erase(0, used);
    return written;
}

bool LineReader::fillUtf16()
{
    for (;;) {
        const std::size_t made = decodeUtf16(buffer.get() + end, bufferSize - end, ended);
        end += made;
        if (made != 0)
            return true;
        if (ended)
            return false;
        if (beforeRead)
            beforeRead();
        // no more than the buffer's room can take once decoded
        char raw[bufferSize / 2];
        const std::size_t got = readSome(in, raw, (bufferSize - end) / 2, error);
        undecoded.append(raw, got);
        ended = got == 0;
        if (ended && error != 0)
            return false;
    }
}

void LineReader::enterTail()
{
    inTail = true;
    // a blank cut by the limit goes on in the tail
    for (std::size_t length = 1; length < kept.size() && length <= 3; ++length) {
        const std::string_view last = std::string_view(kept).substr(kept.size() - length);
        if (startsBlank(last) && blankLengthAt(last, 0) != length) {
            tailBlank = last;
            // erase, not resize: GCC 12 for ppc64el and s390x sees a growth in resize's
            // inlined code and warns of an overlapping copy (-Wrestrict)
            kept.erase(kept.size() - length);
            break;
        }
    }
}

void LineReader::takeTail(std::string_view piece)
{
    // past the kept bytes only blanks may follow, or the line is too long
    for (std::size_t i = 0; i < piece.size() && !tooLong; ++i) {
        tailBlank += piece[i];
        if (blankLengthAt(tailBlank, 0) == tailBlank.size())
            tailBlank.clear();
        else if (!startsBlank(tailBlank))
            tooLong = true;
    }
}

void LineReader::take(std::string_view piece)
{
    while (!inTail && !piece.empty()) {
        const std::size_t room = keptLimit - kept.size();
        kept.append(piece.substr(0, room));
        piece.remove_prefix(std::min(room, piece.size()));
        if (kept.size() < keptLimit)
            return;
        // full: leading blanks do not count, so they make room
        std::size_t blanks = 0;
        while (const std::size_t length = blankLengthAt(kept, blanks))
            blanks += length;
        kept.erase(0, blanks);
        if (blanks == 0)
            enterTail();
    }
    takeTail(piece);
}

bool LineReader::next()
{
    kept.clear();
    tooLong = false;
    inTail = false;
    tailBlank.clear();
    bool any = false;   // bytes of this line seen
    bool split = false; // the line began before the bytes in the buffer
    for (;;) {
        if (begin == end && !fill()) {
            if (error != 0 || !any)
                return false;
            break;
        }
        if (atStart) {
            // the mark may come in pieces, as any bytes may
            const std::string_view start(buffer.get() + begin, end - begin);
            if ((byteOrderMark.starts_with(start) || utf16LittleEndianMark.starts_with(start) ||
                 utf16BigEndianMark.starts_with(start)) &&
                start.size() < byteOrderMark.size() && fill())
                continue;
            // two bytes at least, to tell UTF-16 by
            if (start.size() < 2 && fill())
                continue;
            atStart = false;
            unmarkedUtf16 = startsAsUtf16(start);
            if (start.starts_with(byteOrderMark)) {
                begin += byteOrderMark.size();
            } else if (start.starts_with(utf16LittleEndianMark) || start.starts_with(utf16BigEndianMark)) {
                encoding = start.starts_with(utf16LittleEndianMark) ? Encoding::utf16le : Encoding::utf16be;
                undecoded = start.substr(2);
                begin = end = 0;
                if (!fill()) {
                    if (error != 0 || !any)
                        return false;
                    break;
                }
            }
            continue;
        }
        if (afterCarriageReturn) {
            afterCarriageReturn = false;
            if (buffer[begin] == '\n') {
                ++begin;
                continue;
            }
        }
        const char *first = buffer.get() + begin;
        const char *last = buffer.get() + end;
        const char *lineEnd = std::find_if(first, last, [](char c) { return c == '\n' || c == '\r'; });
        const std::string_view piece(first, static_cast<std::size_t>(lineEnd - first));
        any = true;
        if (lineEnd == last) {
            take(piece);
            begin = end;
            split = true;
            continue;
        }
        afterCarriageReturn = *lineEnd == '\r';
        begin = static_cast<std::size_t>(lineEnd + 1 - buffer.get());
        if (!split && piece.size() <= lineLimit) {
            // the common case: the whole line in the buffer, used in place
            ++lines;
            text = trimmedBlanks(piece);
            return true;
        }
        take(piece);
        break;
    }
    ++lines;
    text = trimmedBlanks(kept);
    tooLong = tooLong || !tailBlank.empty() || text.size() > lineLimit;
    return true;
}
