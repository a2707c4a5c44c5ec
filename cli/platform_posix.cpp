#include "platform.h"

#include <cstdio>
#include <unistd.h>

namespace platform {

void prepareStandardStreams()
{
    // POSIX streams are bytes already; a terminal sees each line at once, a
    // file or pipe gets large writes
    static char outputBuffer[1 << 16];
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
}

std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    // the bytes as given: the checks downstream refuse what is not UTF-8
    return {argv, argv + argc};
}

} // namespace platform
