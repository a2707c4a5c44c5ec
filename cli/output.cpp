#include "output.h"

#include <cerrno>
#include <string>

bool Output::write(std::string_view text)
{
    if (failed())
        return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size())
        writeError = errno != 0 ? errno : EIO;
    if (flushEachLine && !failed() && text.ends_with('\n'))
        return flush();
    return !failed();
}

bool Output::flush()
{
    if (failed())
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
