#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int exitStatus = -1; // -1 when the program did not exit normally
    std::string out;
    std::string err;
    long maxResidentKiB = 0;
};

// Runs `program` with `args`, `input` on its standard input and exactly the
// environment `environment` (plus this process's sanitizer options where
// `environment` sets none), and
// collects what it writes. With discardOutput, standard output goes to
// /dev/null.
ProgramResult runProgram(const std::string &program, const std::vector<std::string> &args, const std::string &input,
                         const std::vector<std::string> &environment, bool discardOutput = false);

// The same with standard input read from the file at inputPath.
ProgramResult runProgramOnFile(const std::string &program, const std::vector<std::string> &args,
                               const std::string &inputPath, const std::vector<std::string> &environment,
                               bool discardOutput = false);
