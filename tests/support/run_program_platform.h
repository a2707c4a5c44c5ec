#pragma once

#include <string>

#include "run_program.h"

// A fresh empty file in the system's temporary directory, removed again when
// this goes; the constructor throws std::runtime_error when it cannot make one.
struct TempFile {
    std::string path;
    TempFile();
    ~TempFile();
    TempFile(const TempFile &) = delete;
    TempFile &operator=(const TempFile &) = delete;
    std::string read() const;
};
