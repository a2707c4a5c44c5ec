#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace platform {

bool prepareStandardStreams()
{
    // POSIX streams are bytes already; a terminal is buffered by lines, a
    // file or pipe gets large writes
    static char outputBuffer[1 << 16];
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    return false;
}

std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    // the bytes as given: the checks downstream refuse what is not UTF-8
    return {argv, argv + argc};
}

std::size_t readAvailable(std::FILE *in, char *buffer, std::size_t size, int &error)
{
    const int descriptor = fileno(in);
    errno = 0;
    if (descriptor < 0) {
        const std::size_t got = std::fread(buffer, 1, size, in);
        if (got == 0 && std::ferror(in))
            error = errno != 0 ? errno : EIO;
        return got;
    }
    for (;;) {
        const ssize_t got = read(descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error = errno;
            return 0;
        }
    }
}

} // namespace platform
