#pragma once

#include <windows.h>

#include "accessible.h"
#include "window_model.h"

// What the accessible object of `which` (the code box, the value line or
// the chart, whose window is `control`) says now, as the model words it; the
// chart's lines each with its band of the picture on the screen, at `dpi`.
// `focusedLine`: the chart's line the keyboard is on (1 to n), 0 for none.
Spoken spokenFor(const WindowModel &model, Control which, HWND control, UINT dpi, LONG focusedLine);
// Whether it says a refusal's announcement, which is then said once.
bool announcing(const WindowModel &model, Control which);
