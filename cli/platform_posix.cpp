#include "platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include "decimal_separator.h"

namespace platform {

bool prepareStandardStreams()
{
    // POSIX streams are bytes already, and the output is gathered into large
    // writes before it reaches the stream
    return false;
}

std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    // the bytes as given: the checks downstream refuse what is not UTF-8
    return {argv, argv + argc};
}

int descriptorOf(std::FILE *in)
{
    return fileno(in);
}

std::size_t readAvailable(int descriptor, char *buffer, std::size_t size, int &error)
{
    for (;;) {
        const ssize_t got = read(descriptor, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            error = errno;
            return 0;
        }
    }
}

std::string environmentGroupingSeparator()
{
    const std::string name = numericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG"));
    locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
    if (!locale)
        return "";
    std::string separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
    return separator;
}

} // namespace platform
