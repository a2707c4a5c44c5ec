#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "window_make_up.h"

// The window's five controls, child windows each found by its control id
// (resource_ids.h).
int controlId(Control which);
HWND controlIn(HWND window, Control which);
// which of the controls that take the focus `handle` is
std::optional<Control> focusableControl(HWND window, HWND handle);

// Creates `which` in `window` at `place`, raised above the controls made
// before it: created in painting order, each later sibling is drawn above.
HWND createControl(HWND window, HINSTANCE instance, Control which, const wchar_t *className, const std::wstring &text,
                   DWORD style, const RECT &place);
