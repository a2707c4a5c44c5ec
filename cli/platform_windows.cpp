#include "platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

// windows.h first: shellapi.h builds on it
#include <windows.h>

#include <shellapi.h>

#include <cstdlib>

#include "decimal_separator.h"
#include "decimal_separator_platform.h"

namespace platform {

namespace {

    // The console's code pages as the program found them, 0 with no console.
    UINT foundOutputCodePage = 0;
    UINT foundInputCodePage = 0;

    void restoreCodePages()
    {
        if (foundOutputCodePage != 0)
            SetConsoleOutputCP(foundOutputCodePage);
        if (foundInputCodePage != 0)
            SetConsoleCP(foundInputCodePage);
    }

    // at exit, before which what the streams hold must still show as UTF-8
    void restoreAtExit()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        restoreCodePages();
    }

    // Ctrl+C, Ctrl+Break, a closed window, a logoff: the default handler
    // that runs next ends the process without running atexit. Ctrl+C and
    // Ctrl+Break end it here, with the status Windows' own handler gives
    // (Wine's ends with 0), so that a batch file sees the interruption.
    BOOL WINAPI restoreOnSignal(DWORD event)
    {
        restoreCodePages();
        if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT)
            ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
        return FALSE;
    }

} // namespace

bool prepareStandardStreams()
{
    // Text mode would end every line in CRLF and stop reading at a 0x1A byte.
    for (std::FILE *stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
    // The text is UTF-8 both ways; a console reads and shows it as such only
    // when told. The console outlives the program: batch files and programs
    // run in it later expect the code pages it had, however this one ends.
    foundOutputCodePage = GetConsoleOutputCP();
    foundInputCodePage = GetConsoleCP();
    if (foundOutputCodePage != 0 || foundInputCodePage != 0) {
        std::atexit(restoreAtExit);
        SetConsoleCtrlHandler(restoreOnSignal, TRUE);
    }
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    // Unbuffered, the C runtime hands a console a line in pieces, and a
    // character split between two of them shows as garbage: both streams
    // are buffered, and on a console the caller flushes each line, since
    // this runtime has no buffering by lines.
    static char outputBuffer[1 << 16];
    static char errorBuffer[1 << 12];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    std::setvbuf(stderr, errorBuffer, _IOFBF, sizeof errorBuffer);
    return _isatty(_fileno(stdout)) != 0;
}

namespace {

    std::string utf8(const wchar_t *text)
    {
        // A lone surrogate becomes U+FFFD: a character the decoder then refuses.
        const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
        if (size <= 1)
            return {};
        std::string bytes(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
        bytes.pop_back(); // the terminating null
        return bytes;
    }

} // namespace

// argv holds the arguments in the ANSI code page, which cannot say É or µ in
// most of them; the command line itself is UTF-16.
std::vector<std::string> utf8Arguments(int argc, char **argv)
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

int writeError(int error)
{
    // the runtime maps ERROR_NO_DATA (a pipe being closed) to EINVAL
    if (error == EINVAL || error == EPIPE) {
        const DWORD last = GetLastError();
        if (last == ERROR_NO_DATA || last == ERROR_BROKEN_PIPE)
            return EPIPE;
    }
    return error;
}

int descriptorOf(std::FILE *in)
{
    return _fileno(in);
}

std::size_t readAvailable(int descriptor, char *buffer, std::size_t size, int &error)
{
    errno = 0;
    const int got = _read(descriptor, buffer, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
    if (got >= 0)
        return static_cast<std::size_t>(got);
    error = errno != 0 ? errno : EIO;
    return 0;
}

SameFile sameFile(std::FILE *a, std::FILE *b)
{
    const int one = _fileno(a), other = _fileno(b);
    if (one < 0 || other < 0)
        return SameFile::unknown;
    const auto first = reinterpret_cast<HANDLE>(_get_osfhandle(one));
    const auto second = reinterpret_cast<HANDLE>(_get_osfhandle(other));
    if (first == INVALID_HANDLE_VALUE || second == INVALID_HANDLE_VALUE)
        return SameFile::unknown;
    // a process has one console
    DWORD mode = 0;
    const bool firstConsole = GetConsoleMode(first, &mode) != 0, secondConsole = GetConsoleMode(second, &mode) != 0;
    if (firstConsole || secondConsole)
        return firstConsole && secondConsole ? SameFile::yes : SameFile::no;
    if (GetFileType(first) != GetFileType(second))
        return SameFile::no;
    BY_HANDLE_FILE_INFORMATION firstFile, secondFile;
    if (!GetFileInformationByHandle(first, &firstFile) || !GetFileInformationByHandle(second, &secondFile))
        return SameFile::unknown; // pipes, NUL
    return firstFile.dwVolumeSerialNumber == secondFile.dwVolumeSerialNumber &&
                   firstFile.nFileIndexHigh == secondFile.nFileIndexHigh &&
                   firstFile.nFileIndexLow == secondFile.nFileIndexLow
               ? SameFile::yes
               : SameFile::no;
}

bool isReadableFile(const std::string &path)
{
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (size <= 0)
        return false;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), size);
    // a folder does not open without FILE_FLAG_BACKUP_SEMANTICS
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

namespace {

    std::string groupingOf(const wchar_t *locale, LCTYPE flags)
    {
        wchar_t separator[8] = {};
        if (GetLocaleInfoEx(locale, LOCALE_STHOUSAND | flags, separator, 8) <= 1)
            return "";
        return utf8(separator);
    }

} // namespace

// as environmentDecimalSeparator: the named locale's own data, or the user's
// setting when the environment names none
std::string environmentGroupingSeparator()
{
    const char *lcAll = std::getenv("LC_ALL");
    const char *lcNumeric = std::getenv("LC_NUMERIC");
    const char *lang = std::getenv("LANG");
    if (!(lcAll && *lcAll) && !(lcNumeric && *lcNumeric) && !(lang && *lang))
        return groupingOf(LOCALE_NAME_USER_DEFAULT, 0);
    const std::string name = numericLocaleName(lcAll, lcNumeric, lang);
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0)
        return "";
    const std::string tag = bcp47LocaleName(name);
    const std::wstring wide(tag.begin(), tag.end()); // ASCII only
    if (wide.empty() || !IsValidLocaleName(wide.c_str()))
        return "";
    return groupingOf(wide.c_str(), LOCALE_NOUSEROVERRIDE);
}

} // namespace platform
