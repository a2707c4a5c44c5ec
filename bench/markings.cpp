// markings: writes COUNT markings (a million by default) to standard output,
// one a line, cycling through every letter of the voltage table, every
// mantissa and every exponent digit: the input of pelvora-decode's benchmark.
//
// Usage: markings [COUNT]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "marking_tables.h"

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1'000'000;
    std::string out;
    for (long i = 0; i < count; ++i) {
        const long mantissa = 10 + i % 90;
        out += VoltageCodes[static_cast<std::size_t>(i % static_cast<long>(VoltageCodes.size()))].letter;
        out += static_cast<char>('0' + mantissa / 10);
        out += static_cast<char>('0' + mantissa % 10);
        out += static_cast<char>('0' + (i / 90) % 10);
        out += '\n';
    }
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
