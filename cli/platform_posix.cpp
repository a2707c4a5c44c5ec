#include "platform.h"

#include <cstdio>
#include <unistd.h>

namespace platform {

void prepareStandardStreams()
{
    // a terminal sees each line at once; a file or pipe gets large writes
    static char outputBuffer[1 << 16];
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
}

// The bytes as given: the decoder checks that they are UTF-8.
std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    return {argv, argv + argc};
}

} // namespace platform
