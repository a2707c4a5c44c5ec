#pragma once

#include "win32_handles.h"

// The capacitor badge, 110 x 50 layout pixels scaled by dpi / 96: the
// background in `face`, the black body, the white polarity band with its
// black outline. Each rectangle scales as a whole, so that its edges stay on
// pixels.
Bitmap drawBadge(HDC compatible, COLORREF face, UINT dpi);
