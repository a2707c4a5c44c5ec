#include "picture.h"

#include "win32_handles.h"

namespace {

picture::Owner owner{};

HBITMAP shownBitmap(HWND control)
{
    return reinterpret_cast<HBITMAP>(GetWindowLongPtrW(control, 0));
}

void paint(HWND control)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    if (HBITMAP bitmap = shownBitmap(control)) {
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        MemoryDC source(dc);
        const Selected shown(source.get(), bitmap);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
    EndPaint(control, &ps);
}

LRESULT CALLBACK pictureProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paint(control);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the bitmap covers the control
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        owner.focusMoved(control, message == WM_SETFOCUS);
        break;
    case WM_LBUTTONDOWN:
        if (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP)
            SetFocus(control);
        return 0;
    default:
        break;
    }
    if (LRESULT answer = 0; owner.message(control, message, wParam, lParam, answer))
        return answer;
    return DefWindowProcW(control, message, wParam, lParam);
}

} // namespace

namespace picture {

bool registerClass(HINSTANCE instance, Owner pictureOwner)
{
    owner = pictureOwner;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = pictureProc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    return RegisterClassExW(&wc) != 0;
}

void show(HWND control, HBITMAP bitmap)
{
    SetWindowLongPtrW(control, 0, reinterpret_cast<LONG_PTR>(bitmap));
    InvalidateRect(control, nullptr, FALSE);
}

} // namespace picture
