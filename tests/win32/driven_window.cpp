/*
 * Starts a program, finds its main window by class, title and process id, and drives it with
 * messages and synthetic keys. Other processes act in their own time, so most steps either send a
 * message with a time limit or poll through waitUntil. The constructor fills in the process,
 * window and thread that the other methods rely on, so callers check started() first. SendInput
 * keys go to whichever window is active, so waitForFocus belongs before type, press and chord.
 */
#include "driven_window.h"

#include <oleacc.h>

#include <chrono>
#include <thread>

#include "resource_ids.h"

namespace {

constexpr wchar_t windowClass[] = PELVORA_WINDOW_CLASS;
constexpr wchar_t windowTitle[] = L"Pelvora kódok";

// Tests the condition before the clock, so it is tried at least once even with a limit of 0.
template <class Condition> bool waitUntil(Condition condition, int milliseconds = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

INPUT keyInput(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// One SendInput call keeps the events together, with no other keyboard or mouse input in between.
void send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

std::wstring ownFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    // The + 1 keeps the separator: C:\t\x.exe gives C:\t\.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

DrivenWindow::DrivenWindow()
    : DrivenWindow(ownFolder() + L"pelvora.exe")
{
}

DrivenWindow::DrivenWindow(const std::wstring &program)
{
    // The quotes keep a path with blanks whole. CreateProcessW may write to this buffer, so it
    // cannot be a constant.
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // After a failed start `child` stays zeroed and `window` null: started() is false and the
    // destructor has nothing to do.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child))
        return;
    // An idle program may not have shown its window yet, so the polling below is still needed.
    WaitForInputIdle(child.hProcess, 10000);
    // its own window: another copy may be running beside it
    waitUntil(
        [&] {
            for (HWND found = FindWindowExW(nullptr, nullptr, windowClass, windowTitle); found;
                 found = FindWindowExW(nullptr, found, windowClass, windowTitle)) {
                DWORD pid = 0;
                const DWORD tid = GetWindowThreadProcessId(found, &pid);
                if (pid == child.dwProcessId) {
                    window = found;
                    // GetGUIThreadInfo needs this thread id later to ask about the focus.
                    thread = tid;
                }
            }
            return window != nullptr && IsWindowVisible(window);
        },
        20000);
}

DrivenWindow::~DrivenWindow()
{
    if (child.hProcess) {
        // A program still running is asked to close and gets 10 s before it is ended by force with
        // status 99. After a successful close() only the handles are left to release.
        if (WaitForSingleObject(child.hProcess, 0) == WAIT_TIMEOUT) {
            if (window)
                PostMessageW(window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(child.hProcess, 10000) == WAIT_TIMEOUT)
                TerminateProcess(child.hProcess, 99);
        }
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
}

std::wstring DrivenWindow::text(int id) const
{
    wchar_t buffer[512] = {};
    DWORD_PTR copied = 0;
    // Windows carries WM_GETTEXT's buffer across processes. The 512 includes the closing null, so
    // at most 511 characters arrive; on a timeout `copied` stays 0 and the text is empty.
    SendMessageTimeoutW(control(id), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return std::wstring(buffer, copied);
}

void DrivenWindow::choose(int commandId) const
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0, SMTO_ABORTIFHUNG, 5000, &result);
}

HWND DrivenWindow::focused() const
{
    // GetFocus would see only the calling thread's windows, so the other thread is asked by its
    // id.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// Without this wait the first key went nowhere in one run of three.
bool DrivenWindow::waitForFocus() const
{
    // Windows may refuse or delay this request, so the state is polled instead of trusting the
    // call.
    SetForegroundWindow(window);
    return waitUntil([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndActive == window && info.hwndFocus &&
               IsChild(window, info.hwndFocus);
    });
}

void DrivenWindow::type(const std::wstring &characters) const
{
    std::vector<INPUT> inputs;
    for (const wchar_t c : characters) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the scan code field carries a UTF-16 unit and no virtual key
            // is set. A character beyond the first 65536 goes out as its two surrogates.
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    send(inputs);
}

void DrivenWindow::press(WORD virtualKey) const
{
    send({keyInput(virtualKey, false), keyInput(virtualKey, true)});
}

void DrivenWindow::chord(WORD modifier, WORD virtualKey) const
{
    // The modifier goes down first and up last, so it is held for the whole of the key's press.
    send(
        {keyInput(modifier, false), keyInput(virtualKey, false), keyInput(virtualKey, true), keyInput(modifier, true)});
}

// In the key message's last argument the 1 is the repeat count and the scan code starts at bit 16,
// as for a real key press.
bool DrivenWindow::backspace(const std::wstring &rest) const
{
    // a key is posted, so the message it sends next may overtake it: it is
    // done when the code box shows it
    PostMessageW(window, WM_KEYDOWN, VK_BACK, 1 | (MapVirtualKeyW(VK_BACK, MAPVK_VK_TO_VSC) << 16));
    return waitForText(IDC_CODE_BOX, rest);
}

bool DrivenWindow::waitForText(int id, const std::wstring &expected) const
{
    return waitUntil([&] { return text(id) == expected; });
}

bool DrivenWindow::close()
{
    if (!window)
        return false;
    PostMessageW(window, WM_CLOSE, 0, 0);
    // On a timeout `window` is kept, so the destructor can ask again and then end the process.
    if (WaitForSingleObject(child.hProcess, 10000) != WAIT_OBJECT_0)
        return false;
    // Starts as 1 so that a failed query does not pass for a clean exit.
    DWORD status = 1;
    GetExitCodeProcess(child.hProcess, &status);
    // From here started() is false and a second close() returns false.
    window = nullptr;
    return status == 0;
}

std::wstring accessibleText(HWND control, Said what, bool focusedChild)
{
    IAccessible *accessible = nullptr;
    if (!control ||
        FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&accessible))) ||
        !accessible)
        return L"(no accessible object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    // CHILDID_SELF asks about the object itself, unless a focused child's id replaces it below.
    self.lVal = CHILDID_SELF;
    if (VARIANT focus; focusedChild && accessible->get_accFocus(&focus) == S_OK) {
        // A focus reported as an object rather than a number leaves the question with the control
        // itself; VariantClear then releases that object.
        if (focus.vt == VT_I4)
            self.lVal = focus.lVal;
        VariantClear(&focus);
    }
    BSTR text = nullptr;
    const HRESULT got = what == Said::description ? accessible->get_accDescription(self, &text)
                        : what == Said::value     ? accessible->get_accValue(self, &text)
                                                  : accessible->get_accName(self, &text);
    // A failed call and a null string both give "(none)", while an empty string that is not null
    // comes back empty.
    std::wstring out = SUCCEEDED(got) && text ? std::wstring(text, SysStringLen(text)) : L"(none)";
    SysFreeString(text);
    accessible->Release();
    return out;
}

HWND DrivenWindow::wayBack() const
{
    for (HWND found = FindWindowExW(nullptr, nullptr, L"PelvoraWayBack", nullptr); found;
         found = FindWindowExW(nullptr, found, L"PelvoraWayBack", nullptr)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(found, &pid);
        // Another copy of the program may have a window of the same class, so the process id
        // decides; hidden windows are passed over.
        if (pid == GetProcessId(child.hProcess) && IsWindowVisible(found))
            return found;
    }
    return nullptr;
}
