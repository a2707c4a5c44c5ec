#include "placement.h"

#include "dpi.h"
#include "win32_handles.h"

namespace {

// Where a new window opens when other copies are open: like windows Windows
// cascades, one title bar lower and to the right of a copy at the same
// place, so that every copy's title bar shows; back at the work area's
// corner when the next step would leave it.
POINT cascadedFrom(POINT wanted, HWND self, const wchar_t *windowClass, const RECT &work, SIZE size, UINT dpi)
{
    const int step = GetSystemMetricsForDpi(SM_CYCAPTION, dpi) + GetSystemMetricsForDpi(SM_CYSIZEFRAME, dpi) +
                     GetSystemMetricsForDpi(SM_CXPADDEDBORDER, dpi);
    const auto taken = [&](POINT at) {
        for (HWND other = FindWindowExW(nullptr, nullptr, windowClass, nullptr); other;
             other = FindWindowExW(nullptr, other, windowClass, nullptr)) {
            RECT r;
            if (other != self && IsWindowVisible(other) && GetWindowRect(other, &r) && r.left == at.x && r.top == at.y)
                return true;
        }
        return false;
    };
    POINT at = wanted;
    for (int tries = 0; tries < 64 && taken(at); ++tries) {
        at.x += step;
        at.y += step;
        if (at.x + size.cx > work.right || at.y + size.cy > work.bottom)
            at = {work.left, work.top};
    }
    return at;
}

} // namespace

SIZE frameFor(UINT dpi)
{
    const PixelRect area = makeUp::clientArea();
    RECT frame{0, 0, scaled(area.width, dpi), scaled(area.height, dpi)};
    AdjustWindowRectExForDpi(&frame, mainWindowStyle, TRUE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The frame's sums need not hold: a menu bar too long for the width wraps,
// and a system that draws the frame at another dpi than the window's (Wine)
// makes it thicker or thinner than foreseen. So the client area is measured
// and the frame corrected by what differs, again if the correction rewrapped
// the menu bar.
void fitToClientArea(HWND window, UINT dpi)
{
    const PixelRect area = makeUp::clientArea();
    const SIZE wanted{scaled(area.width, dpi), scaled(area.height, dpi)};
    RECT frame;
    GetWindowRect(window, &frame);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    if (const SIZE framed = frameFor(dpi); size.cx != framed.cx || size.cy != framed.cy) {
        size = framed;
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int pass = 0; pass < 3; ++pass) {
        RECT client;
        GetClientRect(window, &client);
        if (client.right == wanted.cx && client.bottom == wanted.cy)
            return;
        size.cx += wanted.cx - client.right;
        size.cy += wanted.cy - client.bottom;
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

POINT openingPlace(HWND window, UINT dpi, const wchar_t *windowClass)
{
    RECT frame;
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const POINT centre{work.left + (work.right - work.left - width) / 2,
                       work.top + (work.bottom - work.top - height) / 2};
    return cascadedFrom(centre, window, windowClass, work, SIZE{width, height}, dpi);
}

RECT controlPlace(HWND window, Control which, UINT dpi, HFONT creditFont, const std::wstring &text)
{
    const RECT r = scaledRect(makeUp::geometry(which), dpi);
    if (which != Control::credit || !makeUp::sizedToText(Control::credit))
        return r;
    SIZE extent{};
    HDC dc = GetDC(window);
    {
        const Selected withFont(dc, creditFont);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    ReleaseDC(window, dc);
    return {r.left, r.top, r.left + extent.cx, r.top + extent.cy};
}
