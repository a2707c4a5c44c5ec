#pragma once

#include <windows.h>

// Layout pixels (96 dpi) at the window's dpi.
inline int scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

inline RECT scaled(RECT r, UINT dpi)
{
    return {scaled(r.left, dpi), scaled(r.top, dpi), scaled(r.right, dpi), scaled(r.bottom, dpi)};
}
