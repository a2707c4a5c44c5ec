#pragma once

#include <windows.h>

// A child window that paints one bitmap at its top-left corner, unscaled:
// the badge and the chart. The bitmap stays its owner's; the control only
// shows it. With WS_TABSTOP it takes the focus, which its owner shows around
// it; its window text is its accessible name.
namespace picture {
inline constexpr wchar_t className[] = L"PelvoraPicture";

// What a picture hands on to its owner: the focus coming or going, and any
// other message first (true when `result` is the answer).
struct Owner {
    void (*focusMoved)(HWND control, bool gained);
    bool (*message)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
};

bool registerClass(HINSTANCE instance, Owner owner);
void show(HWND control, HBITMAP bitmap);
} // namespace picture
