#pragma once

#include <windows.h>

#include "win32_handles.h"
#include "window_make_up.h"

// "MS Sans Serif" at the model's size for `face`, at `dpi`.
Font makeFont(const TextFace &face, UINT dpi);

// The faces of the three controls that show text, at one dpi.
struct Faces {
    Font valueLine;
    Font codeBox;
    Font credit;
};
Faces makeFaces(UINT dpi);
// Given to the controls of `window`, the edit controls without margins, so
// that their text starts where the model places it. Drawn at the next paint.
void giveFaces(HWND window, const Faces &faces);
