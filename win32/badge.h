#pragma once

#include "win32_handles.h"

// The capacitor badge, the model's badge rectangles scaled by dpi / 96, with
// `buttonFace` as the scheme's. Each rectangle scales as a whole, so that its
// edges stay on pixels.
Bitmap drawBadge(HDC compatible, COLORREF buttonFace, UINT dpi);
