#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "clipboard.h"
#include "text.h"

// pelvora.exe, started from the test program's own folder and driven from
// outside as a user or an assistive tool would: menu items by a synchronous
// WM_COMMAND, keys by SendInput once the window is active and its control
// focused, texts by WM_GETTEXT. Closed (and its exit status checked) at the
// end.
class DrivenWindow {
public:
    // pelvora.exe of the test program's folder, or the one at `program`
    DrivenWindow();
    explicit DrivenWindow(const std::wstring &program);
    ~DrivenWindow();
    DrivenWindow(const DrivenWindow &) = delete;
    DrivenWindow &operator=(const DrivenWindow &) = delete;

    bool started() const { return window != nullptr; }
    HWND handle() const { return window; }
    HANDLE process() const { return child.hProcess; }
    HWND control(int id) const { return GetDlgItem(window, id); }
    std::wstring text(int id) const;
    // the item's WM_COMMAND, returned when the window has handled it
    void choose(int commandId) const;
    // waits until the window is the active one and a control of it has the focus
    bool waitForFocus() const;
    HWND focused() const;
    // keys: a character typed, a virtual key pressed and released, and one
    // with Ctrl or Alt held
    void type(const std::wstring &characters) const;
    void press(WORD virtualKey) const;
    void chord(WORD modifier, WORD virtualKey) const;
    // Backspace as the window's message loop takes it from the keyboard,
    // though the window need not be the active one; true once the code box
    // shows `rest` (at most 5 s)
    bool backspace(const std::wstring &rest) const;
    // waits (at most 5 s) until the control shows `expected`
    bool waitForText(int id, const std::wstring &expected) const;
    // "Visszafelé…"'s small window of this program, when it is open
    HWND wayBack() const;
    // closes the window; true when the program then ended with status 0
    bool close();

private:
    PROCESS_INFORMATION child{};
    HWND window = nullptr;
    DWORD thread = 0;
};

// What the control's accessible object (MSAA, its client object) tells a
// screen reader: its name, description or value; with `focusedChild`, the
// child's that has the focus inside it, when one has. "(no accessible
// object)" when the control has none, "(none)" when it says nothing. COM
// must be initialised on the calling thread.
enum class Said { name, description, value };
std::wstring accessibleText(HWND control, Said what, bool focusedChild = false);

// This test program's folder, with a trailing backslash.
std::wstring ownFolder();
