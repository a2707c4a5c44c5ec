#pragma once

#include <string>
#include <vector>

// What the command line asks for, read as getopt_long reads it: options and
// operands in any order, "--" ends the options, "-" is an operand, and a long
// option may be shortened while it stays unambiguous.
struct CommandLine {
    enum class Action { decode, encode, help, version, usageError };
    Action action = Action::decode;
    // decode: the markings ("-" for standard input); encode: the request's
    // words, --encode=VALUE's value first
    std::vector<std::string> operands;
    std::string error;    // usageError: what was wrong, in Hungarian
    bool oneLine = false; // --one-line: exactly one output line per request
};

// args[0] is the program's name.
CommandLine parseCommandLine(const std::vector<std::string> &args);

std::string helpText();
std::string versionText();
