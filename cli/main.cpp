/*
 * Sets up the standard streams first, then exits with what runDecoder returns.
 */
#include <cstdio>

#include "pelvora_decode.h"
#include "platform.h"

int main(int argc, char **argv)
{
    const bool flushEachLine = platform::prepareStandardStreams();
    return runDecoder(platform::utf8Arguments(argc, argv), stdin, stdout, stderr, flushEachLine);
}
