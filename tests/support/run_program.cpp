/*
 * Puts a program's input text into a temporary file and leaves the run to the platform's
 * runProgramOnFile.
 */
#include "run_program.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "run_program_platform.h"

TempFile::~TempFile()
{
    std::remove(path.c_str());
}

std::string TempFile::read() const
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProgramResult runProgram(const std::string &program, const std::vector<std::string> &args, const std::string &input,
                         const std::vector<std::string> &environment, bool discardOutput)
{
    TempFile in;
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the program starts.
    std::ofstream(in.path, std::ios::binary) << input;
    return runProgramOnFile(program, args, in.path, environment, discardOutput);
}
