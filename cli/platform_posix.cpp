/*
 * Answers the command line's questions to the system with POSIX calls: descriptors and reads, file
 * identity, and the locale's grouping character. The functions share no state of their own, and a
 * failure comes back in the return value or, from readAvailable, also in `error`.
 */
#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include "decimal_separator.h"

namespace platform {

bool prepareStandardStreams()
{
    // POSIX streams are bytes already, and the output is gathered into large
    // writes before it reaches the stream
    return false;
}

std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    // the bytes as given: the checks downstream refuse what is not UTF-8
    return {argv, argv + argc};
}

int descriptorOf(std::FILE *in)
{
    return fileno(in);
}

std::size_t readAvailable(int descriptor, char *buffer, std::size_t size, int &error)
{
    for (;;) {
        const ssize_t got = read(descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal that interrupts the wait is no read error, so the read is tried again. At the
        // end of input `error` stays as the caller set it.
        if (errno != EINTR) {
            error = errno;
            return 0;
        }
    }
}

SameFile sameFile(std::FILE *a, std::FILE *b)
{
    struct stat first, second;
    const int one = fileno(a), other = fileno(b);
    if (one < 0 || other < 0 || fstat(one, &first) != 0 || fstat(other, &second) != 0)
        return SameFile::unknown;
    // Inode numbers repeat across file systems, so the device must match too.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino ? SameFile::yes : SameFile::no;
}

bool isReadableFile(const std::string &path)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here; S_ISREG then turns it
    // away.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status;
    const bool file = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    close(descriptor);
    return file;
}

int writeError(int error)
{
    return error;
}

std::string environmentGroupingSeparator()
{
    const std::string name = numericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"));
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
    if (!locale)
        return "";
    // Copied into a string before freelocale, which may invalidate the pointer nl_langinfo_l
    // returns.
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator;
}

} // namespace platform
