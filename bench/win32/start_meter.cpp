// start_meter ROUNDS PROGRAM… -- BASELINE…: starts the Windows programs in
// turn, ROUNDS times each, and measures each start from CreateProcessW to
// the moment its shown window waits for input (its first paint done); then
// closes it. Prints each program's median and its ratio to each baseline's.
// A benchmark: it fails only when a program does not start.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Found {
    DWORD process;
    HWND window;
};

BOOL CALLBACK findShown(HWND window, LPARAM data)
{
    auto *found = reinterpret_cast<Found *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == found->process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

// milliseconds to a shown window that is idle, or a negative number
double startOnce(const std::wstring &program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    Found found{process.dwProcessId, nullptr};
    // idle once after the window shows: a program may idle before its window exists
    for (int tries = 0; tries < 10000 && !found.window; ++tries) {
        WaitForInputIdle(process.hProcess, 10000);
        EnumWindows(findShown, reinterpret_cast<LPARAM>(&found));
        if (!found.window)
            Sleep(1);
    }
    WaitForInputIdle(process.hProcess, 10000);
    QueryPerformanceCounter(&end);
    if (found.window)
        PostMessageW(found.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!found.window)
        return -1;
    return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    std::vector<std::wstring> programs;
    std::size_t firstBaseline = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::wstring(argv[i]) == L"--" && !firstBaseline)
            firstBaseline = programs.size();
        else
            programs.emplace_back(argv[i]);
    }
    if (argc < 5 || !firstBaseline || firstBaseline == programs.size()) {
        std::fputs("usage: start_meter ROUNDS PROGRAM... -- BASELINE...\n", stderr);
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    const std::size_t count = programs.size();
    std::vector<std::vector<double>> times(count);
    // one unmeasured start each: the first start of a Wine session loads more
    for (const std::wstring &program : programs) {
        if (startOnce(program) < 0) {
            std::fprintf(stderr, "%ls did not show a window\n", program.c_str());
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        // each round starts with another program, so that none always runs warmer
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % count;
            const double ms = startOnce(programs[i]);
            if (ms < 0) {
                std::fprintf(stderr, "%ls did not show a window\n", programs[i].c_str());
                return 1;
            }
            times[i].push_back(ms);
        }
    }
    const auto name = [](const std::wstring &path) { return path.substr(path.find_last_of(L"\\/") + 1); };
    std::printf("start-up to an idle shown window, median of %d under Wine, and the ratio to each baseline:\n", rounds);
    std::printf("  %-40s %11s", "", "");
    for (std::size_t b = firstBaseline; b < count; ++b)
        std::printf("  b%zu", b - firstBaseline + 1);
    std::printf("\n");
    for (std::size_t i = 0; i < count; ++i) {
        const double ms = median(times[i]);
        std::printf("  %-40ls %8.1f ms", name(programs[i]).c_str(), ms);
        for (std::size_t b = firstBaseline; b < count; ++b)
            std::printf(" %5.3f", ms / median(times[b]));
        if (i >= firstBaseline)
            std::printf("  (b%zu)", i - firstBaseline + 1);
        std::printf("\n");
    }
    return 0;
}
