#include <cstdio>
#include <unistd.h>

#include "pelvora_decode.h"

int main(int argc, char **argv)
{
    // a terminal sees each line at once; a file or pipe gets large writes
    static char outputBuffer[1 << 16];
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    return runDecoder(argc, argv, stdin, stdout, stderr);
}
