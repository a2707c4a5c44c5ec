#pragma once

#include <windows.h>

#include <string>

#include "window_make_up.h"

// Where the window and its controls go at a dpi: the model's places in
// layout pixels (96 dpi), scaled.

inline constexpr DWORD mainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// the frame around the model's client area at `dpi`, as the sums say
SIZE frameFor(UINT dpi);
// The window resized until its client area is the model's at `dpi`.
void fitToClientArea(HWND window, UINT dpi);
// Where a new window opens: centred on the work area of the monitor it is
// on, cascaded from other copies of the program (`windowClass`) there.
POINT openingPlace(HWND window, UINT dpi, const wchar_t *windowClass);
// Where a control goes at `dpi`, in its window's client area; the credit
// line, sized to its `text` in its own face `creditFont`.
RECT controlPlace(HWND window, Control which, UINT dpi, HFONT creditFont, const std::wstring &text);
