// The yardstick for pelvora.exe's start-up: a bare Win32 window of the same
// size with the same five menus, built from the window model's table, and
// nothing else (no controls, faces, badge or chart). Built with
// PELVORA_THEMED_BASELINE (and the program's manifest), the fair yardstick
// for a themed program: one EDIT control, so that comctl32 version 6 loads
// as it does for the program.
#include <windows.h>

#include "text.h"
#include "window_make_up.h"

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"PelvoraBaseline";
    if (!RegisterClassExW(&wc))
        return 1;
    HMENU bar = CreateMenu();
    int id = 1000;
    for (const Menu &menu : makeUp::menus()) {
        HMENU popup = CreatePopupMenu();
        for (const MenuEntry &item : menu.items) {
            if (item.separator)
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(id++), wide(item.markedCaption).c_str());
        }
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                    wide(menu.title.markedCaption).c_str());
    }
    const PixelRect area = makeUp::clientArea();
    RECT frame{0, 0, area.width, area.height};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, TRUE, 0);
    HWND window = CreateWindowExW(0, wc.lpszClassName, wide(makeUp::windowTitle()).c_str(), WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                  nullptr, bar, instance, nullptr);
    if (!window)
        return 1;
#ifdef PELVORA_THEMED_BASELINE
    if (!CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 8, 8, 120, 24, window,
                         nullptr, instance, nullptr))
        return 1;
#endif
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
