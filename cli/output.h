#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Standard output and standard error as the decoder writes them. Output is
// gathered into large writes; a failed write is noticed as it happens, so
// that the caller can stop; messages keep their place among the output lines
// when both streams go to one file.
class Output {
public:
    // With `flushEachLine`, a write that ends a line flushes it.
    Output(std::FILE *out, std::FILE *err, bool flushEachLine = false);

    // Writes to standard output; false once any write there has failed.
    bool write(std::string_view text);
    // One line "pelvora-decode: TEXT" on standard error, after flushing what
    // standard output holds.
    void complain(std::string_view text);
    // Writes out what is gathered and flushes standard output; false once
    // any write there has failed.
    bool flush();

    bool failed() const { return writeError != 0; }
    // The errno of the first failed write.
    int error() const { return writeError; }

    // The message for a failed write, from its errno.
    static std::string writeErrorMessage(int error);

private:
    bool writeGathered();

    std::FILE *out;
    std::FILE *err;
    bool flushEachLine;
    int writeError = 0;
    std::string gathered;
};
