/*
 * Runs a program through CreateProcessW with its standard streams bound to inheritable file
 * handles, and collects exit status, peak memory and output. The UTF-8 arguments and environment
 * are widened, then joined into one quoted command line and one sorted block. The runner closes
 * its own copies of the handles once the start is decided, polls the memory peak until the process
 * ends, and only then reads the files.
 */
#include "run_program.h"
#include "run_program_platform.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// windows.h first: psapi.h builds on it
#include <windows.h>

#include <psapi.h>

TempFile::TempFile()
{
    char dir[MAX_PATH + 1] = {};
    char name[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof dir, dir);
    // GetTempPathA returns 0 on failure and the size it needs when the buffer is too small, hence
    // the two length tests. With 0 as its number, GetTempFileNameA picks a free name and creates
    // the file.
    if (length == 0 || length > sizeof dir || GetTempFileNameA(dir, "pvt", 0, name) == 0)
        throw std::runtime_error("cannot make a temporary file in " + std::string(dir) + ": error " +
                                 std::to_string(GetLastError()));
    path = name;
}

namespace {

std::wstring wide(const std::string &utf8)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty text never reaches it.
    if (utf8.empty())
        return {};
    // The first call only counts, the second converts. As the length is passed explicitly, no
    // closing null is counted.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

// One argument as CommandLineToArgvW and the C runtime split it again: quoted
// when it is empty or holds blanks or quotes, with backslashes doubled where
// they come before a quote.
std::wstring quoted(const std::wstring &arg)
{
    // An argument such as C:\a\b goes through unchanged, because backslashes are special only
    // before a quote.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes 2 * 1 + 1 = 3: two stand for the backslash and one
        // escapes the quote. Before other characters the count stays as it was.
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled to keep it from
    // being escaped.
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

HANDLE openInherited(const std::string &path, bool write)
{
    // TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

ProgramResult runProgramOnFile(const std::string &program, const std::vector<std::string> &args,
                               const std::string &inputPath, const std::vector<std::string> &environment,
                               bool discardOutput)
{
    TempFile out, err;

    std::wstring commandLine = quoted(wide(program));
    for (const std::string &arg : args)
        commandLine += L" " + quoted(wide(arg));

    // Windows starts nothing reliably without SystemRoot; it is no locale setting.
    std::vector<std::wstring> env;
    for (const std::string &entry : environment)
        env.push_back(wide(entry));
    if (const char *root = std::getenv("SystemRoot"))
        env.push_back(L"SystemRoot=" + wide(root));
    std::sort(env.begin(), env.end());
    std::wstring block;
    for (const std::wstring &entry : env)
        block += entry + L'\0';
    // Each entry ends in a null and the block in one more. The second null here gives an empty
    // environment the two it needs.
    block += L'\0';
    block += L'\0';

    ProgramResult result;
    HANDLE in = openInherited(inputPath, false);
    HANDLE outFile = openInherited(discardOutput ? "NUL" : out.path, true);
    HANDLE errFile = openInherited(err.path, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    // Naming the program apart from the command line keeps a path with blanks whole and avoids a
    // search along PATH.
    const std::wstring programPath = wide(program);
    const bool opened =
        in != INVALID_HANDLE_VALUE && outFile != INVALID_HANDLE_VALUE && errFile != INVALID_HANDLE_VALUE;
    const bool started =
        opened && CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                 CREATE_UNICODE_ENVIRONMENT, block.data(), nullptr, &startup, &process);
    // Fetched before the CloseHandle calls, which could replace the error.
    const DWORD startError = started ? 0 : GetLastError();
    // The child holds inherited copies, so these are closed whether or not it started.
    for (HANDLE handle : {in, outFile, errFile}) {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    if (!started) {
        result.err = "cannot start " + program + ": error " + std::to_string(startError);
        return result;
    }
    // The peak so far, read while the program runs: Wine forgets it at the exit.
    auto readPeak = [&] {
        PROCESS_MEMORY_COUNTERS memory{};
        if (K32GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
            result.maxResidentKiB =
                std::max(result.maxResidentKiB, static_cast<long>(memory.PeakWorkingSetSize / 1024));
    };
    // Wakes every 10 ms to sample the peak. readPeak keeps the largest value, so a late reading of
    // zero does no harm.
    while (WaitForSingleObject(process.hProcess, 10) == WAIT_TIMEOUT)
        readPeak();
    readPeak();
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    // an exception's status (0xC0000005 and the like) is no exit
    if (code < 0xC0000000u)
        result.exitStatus = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.out = out.read();
    result.err = err.read();
    return result;
}
