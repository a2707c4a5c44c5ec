#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What a control's accessible object says beyond the system's own object
// for it: its name and description, its value (empty: the system's, an
// edit control's text), and its lines, each a read-only text child (ids 1
// to n) that a screen reader moves through.
struct Spoken {
    std::wstring name;
    std::wstring description;
    std::wstring value;
    std::vector<std::wstring> lines;
    // where each line is drawn, in screen coordinates (one per line)
    std::vector<RECT> lineRects;
    // the line the keyboard is on (1 to n), 0 for none
    LONG focusedLine = 0;
};

// The answer to WM_GETOBJECT (OBJID_CLIENT) for such a control: the system's
// own accessible object for it, with what `spoken` says in place of its own.
// 0 when the system gives no object for the control.
LRESULT serveAccessible(HWND control, WPARAM wParam, Spoken spoken);
