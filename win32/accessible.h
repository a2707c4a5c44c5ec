#pragma once

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT (OBJID_CLIENT) for a control whose spoken name
// needs more than its text: the system's own accessible object for it, with
// `name` and `description` in place of its own. 0 when the system gives no
// object for the control.
LRESULT serveAccessible(HWND control, WPARAM wParam, std::wstring name, std::wstring description);
