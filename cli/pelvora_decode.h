#pragma once

#include <cstdio>

// pelvora-decode: decodes capacitor markings given as arguments or, without
// arguments, read from `in` one per line, and with --encode goes the way back.
// It drives the same TCodeEntry the window drives, character by character.
// Returns the exit status: 0 all valid, 1 some invalid, 2 usage, 3 I/O error.
int runDecoder(int argc, const char *const *argv, std::FILE *in, std::FILE *out, std::FILE *err);
