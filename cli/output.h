#pragma once

#include <cstdio>
#include <string_view>

// Standard output and standard error as the decoder writes them. A failed
// write is noticed at once, so that the caller can stop; messages keep their
// place among the output lines when both streams go to one file.
class Output {
public:
    // With `flushEachLine`, a write that ends a line flushes it.
    Output(std::FILE *out, std::FILE *err, bool flushEachLine = false)
        : out(out)
        , err(err)
        , flushEachLine(flushEachLine)
    {
    }

    // Writes to standard output; false once any write there has failed.
    bool write(std::string_view text);
    // One line "pelvora-decode: TEXT" on standard error, after flushing what
    // standard output holds.
    void complain(std::string_view text);
    // Flushes standard output; false once any write there has failed.
    bool flush();

    bool failed() const { return writeError != 0; }
    // The errno of the first failed write.
    int error() const { return writeError; }

private:
    std::FILE *out;
    std::FILE *err;
    bool flushEachLine;
    int writeError = 0;
};
