#pragma once

#include <cstdio>
#include <string>
#include <vector>

// pelvora-decode: decodes capacitor markings given as arguments or read from
// `in` one per line, and with --encode goes the way back. It drives the same
// TCodeEntry the window drives, character by character. args[0] is the
// program's name; all of them UTF-8 (or bytes to be refused as not UTF-8).
// Returns the exit status: 0 all valid, 1 some invalid, 2 usage, 3 a read or
// write error, at which it stops at once. With `flushEachLine`, every line
// written to `out` is flushed as it ends.
int runDecoder(const std::vector<std::string> &args, std::FILE *in, std::FILE *out, std::FILE *err,
               bool flushEachLine = false);
