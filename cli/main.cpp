#include <string>
#include <vector>

#include "pelvora_decode.h"
#include "platform.h"

int main(int argc, char **argv)
{
    platform::prepareStandardStreams();
    const std::vector<std::string> arguments = platform::utf8Arguments(argc, argv);
    std::vector<const char *> pointers;
    for (const std::string &argument : arguments)
        pointers.push_back(argument.c_str());
    pointers.push_back(nullptr);
    return runDecoder(static_cast<int>(arguments.size()), pointers.data(), stdin, stdout, stderr);
}
