#pragma once
#include <string>
#include <vector>
// What the command line needs from the operating system, one file per system.
namespace platform {
// Standard streams as the decoder expects them: bytes in and out unchanged
// (no newline translation, no end-of-file byte), UTF-8 on a console, and a
// large output buffer when standard output is not a terminal. True when the
// caller must flush each output line itself for a person to see it at once
// (a console the C runtime does not buffer by lines).
bool prepareStandardStreams();
// The program's arguments as UTF-8, whatever form the system hands them in.
std::vector<std::string> utf8Arguments(int argc, char **argv);
} // namespace platform
