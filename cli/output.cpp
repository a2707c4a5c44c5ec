/*
 * Gathers output and messages in memory and writes them in large blocks, or after each line when
 * flushEachLine is set. The constructor compares the two streams once, and the answer decides
 * whether complain puts a message among the output, holds it apart or flushes right after it. Once
 * a write has failed, write, flush and complain add nothing and return false.
 */
#include "output.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform.h"

namespace {

// a write of this size costs little more than a small one
constexpr std::size_t gatherLimit = 1 << 16;

constexpr std::string_view messagePrefix = "pelvora-decode: ";

} // namespace

Output::Output(std::FILE *out, std::FILE *err, bool flushEachLine)
    : out(out)
    , err(err)
    , flushEachLine(flushEachLine)
{
    switch (platform::sameFile(out, err)) {
    case platform::SameFile::yes:
        messages = Messages::amongOutput;
        break;
    case platform::SameFile::no:
        messages = Messages::gathered;
        break;
    case platform::SameFile::unknown:
        messages = Messages::afterFlush;
        break;
    }
    gathered.reserve(gatherLimit);
}

bool Output::writeGathered()
{
    // Having nothing to write counts as success, unless an earlier write failed.
    if (gathered.empty() || failed())
        return !failed();
    errno = 0;
    if (std::fwrite(gathered.data(), 1, gathered.size(), out) != gathered.size())
        outError = errno != 0 ? platform::writeError(errno) : EIO;
    // Cleared after a failure too, so the same bytes are not offered twice.
    gathered.clear();
    return !failed();
}

bool Output::writeMessages()
{
    if (gatheredMessages.empty() || failed())
        return !failed();
    if (std::fwrite(gatheredMessages.data(), 1, gatheredMessages.size(), err) != gatheredMessages.size() ||
        std::fflush(err) != 0)
        errorFailed = true;
    gatheredMessages.clear();
    return !failed();
}

bool Output::write(std::string_view text)
{
    if (failed())
        return false;
    gathered.append(text);
    if (flushEachLine && text.ends_with('\n'))
        return flush();
    if (gathered.size() >= gatherLimit)
        return writeGathered();
    return true;
}

bool Output::flush()
{
    // Output goes before the messages held apart, and if it fails they are not written.
    if (!writeGathered())
        return false;
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out))
        outError = errno != 0 ? platform::writeError(errno) : EIO;
    return writeMessages();
}

bool Output::complain(std::initializer_list<std::string_view> pieces)
{
    if (failed())
        return false;
    const bool amongOutput = oneLine || messages == Messages::amongOutput;
    // With oneLine a message is the answer to its request, so it takes its place in the output
    // even when the streams differ.
    std::string &to = amongOutput ? gathered : gatheredMessages;
    to += messagePrefix;
    for (const std::string_view piece : pieces)
        to += piece;
    to += '\n';
    if (oneLine) {
        if (flushEachLine)
            return flush();
        return gathered.size() < gatherLimit || writeGathered();
    }
    switch (messages) {
    case Messages::amongOutput:
        // the same file: the message goes where standard error would put it
        if (flushEachLine)
            return flush();
        return gathered.size() < gatherLimit || writeGathered();
    case Messages::gathered:
        return gatheredMessages.size() < gatherLimit || writeMessages();
    case Messages::afterFlush:
        break;
    }
    // It is not known whether the streams share a file, so everything goes out now, output first,
    // which keeps the order right if they do.
    return flush();
}

// Writes to `err` directly, since complain does nothing after a failure.
void Output::reportWriteError()
{
    const std::string line = std::string(messagePrefix) + writeErrorMessage(outError) + "\n";
    // a message that cannot be written has nowhere else to go
    std::fwrite(line.data(), 1, line.size(), err);
    std::fflush(err);
}

std::string Output::writeErrorMessage(int error)
{
    return std::string("írási hiba a szabványos kimeneten: ") + std::strerror(error);
}
