#include "platform.h"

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

} // namespace platform
