// console_code_pages PELVORA-DECODE.EXE REPORT: pelvora-decode.exe leaves the
// console's input and output code pages as it found them, however it ends:
// done, refused, Ctrl+C and Ctrl+Break while it waits for input. Run on a
// console (under Wine, a terminal); writes one line per case to REPORT (the
// console is the program's) and exits 1 if any fails, 77 without a console.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::FILE *report = stdout;

constexpr UINT outputPage = 852;
constexpr UINT inputPage = 1250;

struct Case {
    const char *name;
    const wchar_t *arguments;
    DWORD signal; // sent while it waits for input, or -1 for none
};

bool runCase(const std::wstring &program, const Case &c)
{
    SetConsoleOutputCP(outputPage);
    SetConsoleCP(inputPage);
    std::wstring line = L"\"" + program + L"\" " + c.arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Ctrl+Break goes to a process group; Ctrl+C to the whole console, this
    // program ignoring it
    const DWORD flags = 0;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr, &startup, &process)) {
        std::fprintf(report, "FAIL %s: cannot start it (%lu)\n", c.name, GetLastError());
        return false;
    }
    bool ok = true;
    if (c.signal != static_cast<DWORD>(-1)) {
        // it has its handler once it has made the console UTF-8
        for (int i = 0; i < 200 && GetConsoleOutputCP() != CP_UTF8; ++i)
            Sleep(50);
        if (GetConsoleOutputCP() != CP_UTF8) {
            std::fprintf(report, "FAIL %s: the console never became UTF-8\n", c.name);
            ok = false;
        }
        Sleep(300); // and is reading
        // as the system delivers a console's Ctrl+C or Ctrl+Break: a thread
        // in the process that runs its handlers (Wine 8 generates no Ctrl+Break)
        const auto ctrlRoutine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
        HANDLE thread = ctrlRoutine
                            ? CreateRemoteThread(process.hProcess, nullptr, 0, ctrlRoutine,
                                                 reinterpret_cast<void *>(static_cast<ULONG_PTR>(c.signal)), 0, nullptr)
                            : nullptr;
        if (thread)
            CloseHandle(thread);
        else
            std::fprintf(report, "FAIL %s: no event sent (%lu)\n", c.name, GetLastError());
    }
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        std::fprintf(report, "FAIL %s: it did not end\n", c.name);
        TerminateProcess(process.hProcess, 1);
        ok = false;
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    // interrupted, it ends as Windows' own handler ends a program
    if (c.signal != static_cast<DWORD>(-1) && status != static_cast<DWORD>(STATUS_CONTROL_C_EXIT)) {
        std::fprintf(report, "FAIL %s: status %lu, not STATUS_CONTROL_C_EXIT\n", c.name, status);
        ok = false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const UINT output = GetConsoleOutputCP(), input = GetConsoleCP();
    if (output != outputPage || input != inputPage) {
        std::fprintf(report, "FAIL %s: code pages %u and %u after it, not %u and %u\n", c.name, input, output,
                     inputPage, outputPage);
        ok = false;
    }
    if (ok)
        std::fprintf(report, "ok %s (status %lu): code pages %u and %u\n", c.name, status, input, output);
    return ok;
}

BOOL WINAPI ignore(DWORD)
{
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3 || !(report = _wfopen(argv[2], L"w")))
        return 2;
    if (GetConsoleOutputCP() == 0) {
        std::fprintf(report, "FAIL: no console (script(1) gives it one)\n");
        return 1;
    }
    SetConsoleCtrlHandler(ignore, TRUE); // this program ignores Ctrl+C and Ctrl+Break
    const Case cases[] = {
        {"a marking decoded", L"A475", static_cast<DWORD>(-1)},
        {"a marking refused", L"B475", static_cast<DWORD>(-1)},
        {"an unknown option", L"--bogus", static_cast<DWORD>(-1)},
        {"Ctrl+C while it reads", L"--encode -", CTRL_C_EVENT},
        {"Ctrl+Break while it reads", L"", CTRL_BREAK_EVENT},
    };
    bool ok = true;
    for (const Case &c : cases)
        ok &= runCase(argv[1], c);
    SetConsoleCtrlHandler(ignore, FALSE);
    std::fclose(report);
    return ok ? 0 : 1;
}
