#pragma once

#include <windows.h>

#include "window_make_up.h"

// Layout pixels (96 dpi) at the window's dpi.
inline int scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

inline RECT scaled(RECT r, UINT dpi)
{
    return {scaled(r.left, dpi), scaled(r.top, dpi), scaled(r.right, dpi), scaled(r.bottom, dpi)};
}

// one of the model's rectangles, each edge scaled on its own
inline RECT scaledRect(const PixelRect &r, UINT dpi)
{
    return scaled(RECT{r.x, r.y, r.x + r.width, r.y + r.height}, dpi);
}
