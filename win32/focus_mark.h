#pragma once

#include <windows.h>

#include <vector>

#include "window_make_up.h"

// The model's focus mark of `which` at `dpi`, 2 px in the control's text
// colour, in the coordinates of the window that draws it (markedIn): the
// control's own for the code box and the value line, the client area's for
// the chart, which it fills.
std::vector<RECT> focusMark(Control which, UINT dpi);
// the window the mark of `which` is drawn in: `window`'s client area or the
// control itself
HWND markedIn(HWND window, Control which);
// `buttonFace`: the scheme's, as the window keeps it
void drawFocusMark(HDC dc, Control which, UINT dpi, COLORREF buttonFace);
// the mark's place painted again, as the focus comes or goes
void invalidateFocusMark(HWND window, Control which, UINT dpi);
