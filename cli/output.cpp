#include "output.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// a write of this size costs little more than a small one
constexpr std::size_t gatherLimit = 1 << 16;

} // namespace

Output::Output(std::FILE *out, std::FILE *err, bool flushEachLine)
    : out(out)
    , err(err)
    , flushEachLine(flushEachLine)
{
    gathered.reserve(gatherLimit);
}

bool Output::writeGathered()
{
    if (gathered.empty() || failed())
        return !failed();
    errno = 0;
    if (std::fwrite(gathered.data(), 1, gathered.size(), out) != gathered.size())
        writeError = errno != 0 ? errno : EIO;
    gathered.clear();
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
    if (!writeGathered())
        return false;
    errno = 0;
    if (std::fflush(out) != 0 || std::ferror(out))
        writeError = errno != 0 ? errno : EIO;
    return !failed();
}

void Output::complain(std::string_view text)
{
    flush();
    std::string line = "pelvora-decode: ";
    line += text;
    line += '\n';
    // a message that cannot be written has nowhere else to go
    std::fwrite(line.data(), 1, line.size(), err);
    std::fflush(err);
}

std::string Output::writeErrorMessage(int error)
{
    return std::string("írási hiba a szabványos kimeneten: ") + std::strerror(error);
}
