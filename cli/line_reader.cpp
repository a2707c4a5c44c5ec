#include "line_reader.h"

#include <cerrno>
#include <cstring>

#include "text_safety.h"

namespace {

// Kept bytes: the limit, and room to see that a line goes past it.
constexpr std::size_t keptLimit = lineLimit + 4;

} // namespace

bool LineReader::readPiece(std::string_view &piece, bool &lineEnds)
{
    // fgets does not say how much it read, and a line may hold NUL bytes: fill
    // the buffer with newlines first. The first newline is then either the
    // line's own, followed by fgets's terminating NUL, or the fill just after
    // that NUL.
    std::memset(chunk, '\n', sizeof chunk);
    errno = 0;
    if (!std::fgets(chunk, sizeof chunk, in)) {
        if (std::ferror(in))
            error = errno != 0 ? errno : EIO;
        return false;
    }
    const char *newline = static_cast<const char *>(std::memchr(chunk, '\n', sizeof chunk));
    const char *end = chunk + sizeof chunk;
    if (newline && newline + 1 < end && newline[1] == '\0') {
        piece = std::string_view(chunk, static_cast<std::size_t>(newline - chunk));
        lineEnds = true;
    } else {
        const std::size_t length = newline ? static_cast<std::size_t>(newline - chunk) - 1 : sizeof chunk - 1;
        piece = std::string_view(chunk, length);
        lineEnds = false;
    }
    return true;
}

void LineReader::enterTail()
{
    inTail = true;
    // a blank cut by the limit goes on in the tail
    if (kept.ends_with("\xE2\x80")) {
        tailState = 3;
        kept.resize(kept.size() - 2);
    } else if (kept.ends_with("\xE2")) {
        tailState = 2;
        kept.pop_back();
    } else if (kept.ends_with("\xC2")) {
        tailState = 1;
        kept.pop_back();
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
    // Past the kept bytes only blanks may follow, or the line is too long:
    // ASCII blanks, C2 A0, E2 80 89 and E2 80 AF.
    for (std::size_t i = 0; i < piece.size() && !tooLong; ++i) {
        const auto byte = static_cast<unsigned char>(piece[i]);
        switch (tailState) {
        case 0:
            if (byte == 0xC2)
                tailState = 1;
            else if (byte == 0xE2)
                tailState = 2;
            else
                tooLong = blankLengthAt(piece, i) != 1;
            break;
        case 1:
            tooLong = byte != 0xA0;
            tailState = 0;
            break;
        case 2:
            tooLong = byte != 0x80;
            tailState = 3;
            break;
        default:
            tooLong = byte != 0x89 && byte != 0xAF;
            tailState = 0;
            break;
        }
    }
}

bool LineReader::next()
{
    kept.clear();
    tooLong = false;
    inTail = false;
    tailState = 0;
    bool any = false;
    for (;;) {
        std::string_view piece;
        bool lineEnds = false;
        if (!readPiece(piece, lineEnds)) {
            if (!any)
                return false;
            break;
        }
        if (atStart && piece.starts_with("\xEF\xBB\xBF"))
            piece.remove_prefix(3);
        atStart = false;
        any = true;
        take(piece);
        if (lineEnds)
            break;
    }
    ++lines;
    text = trimmedBlanks(kept);
    tooLong = tooLong || tailState != 0 || text.size() > lineLimit;
    return true;
}
