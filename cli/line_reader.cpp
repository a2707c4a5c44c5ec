#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform.h"
#include "text_safety.h"

namespace {

// Kept bytes: the limit, and room to see that a line goes past it.
constexpr std::size_t keptLimit = lineLimit + 4;

// Large reads keep a big input fast; a pipe or a terminal still hands over
// whatever it holds at once.
constexpr std::size_t bufferSize = 1 << 16;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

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
    if (ended)
        return false;
    if (!buffer)
        buffer.reset(new char[bufferSize]);
    if (begin == end)
        begin = end = 0;
    if (beforeRead)
        beforeRead();
    const std::size_t got = readSome(in, buffer.get() + end, bufferSize - end, error);
    end += got;
    ended = got == 0;
    return got != 0;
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
            if (byteOrderMark.starts_with(start) && start.size() < byteOrderMark.size() && fill())
                continue;
            if (start.starts_with(byteOrderMark))
                begin += byteOrderMark.size();
            atStart = false;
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
