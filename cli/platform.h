#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>
// What the command line needs from the operating system, one file per system.
namespace platform {
// Standard streams as the decoder expects them: bytes in and out unchanged
// (no newline translation, no end-of-file byte), UTF-8 on a console, and a
// buffer that hands a console whole lines. True when the
// caller must flush each output line itself for a person to see it at once
// (a console the C runtime does not buffer by lines).
bool prepareStandardStreams();
// The program's arguments as UTF-8, whatever form the system hands them in.
std::vector<std::string> utf8Arguments(int argc, char **argv);
// The stream's descriptor, -1 for a stream with none (fmemopen).
int descriptorOf(std::FILE *in);
// Reads at most `size` bytes of what the descriptor holds, waiting only while
// it holds nothing, as a pipe or a terminal hands over what was written so
// far. Returns the bytes read: 0 at the end, and on an error, which sets
// `error` to its errno.
std::size_t readAvailable(int descriptor, char *buffer, std::size_t size, int &error);
// Whether two streams write to one file, pipe or terminal (2>&1), as far
// as the system can tell.
enum class SameFile { yes, no, unknown };
SameFile sameFile(std::FILE *a, std::FILE *b);
// Whether `path` (UTF-8) names a file, not a folder, that can be opened for
// reading.
bool isReadableFile(const std::string &path);
// The errno of a write that failed with `error`, as every system names it:
// EPIPE for a pipe whose reader has gone, which Windows' C runtime calls
// EINVAL.
int writeError(int error);

// The grouping character of the locale the environment names for numbers
// (as environmentDecimalSeparator finds it), "" when it has none.
std::string environmentGroupingSeparator();
} // namespace platform
