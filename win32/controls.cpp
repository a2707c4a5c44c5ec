/*
 * Ties each control of the model to a child window through an id computed from its place in
 * makeUp::controls(), used alike to create a window and to find it.
 */
#include "controls.h"

#include "resource_ids.h"

// the ids follow the make-up's painting order
int controlId(Control which)
{
    // The third control listed has IDC_FIRST_CONTROL + 2; one not listed gives 0.
    const std::vector<ControlDescription> &all = makeUp::controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].control == which)
            return IDC_FIRST_CONTROL + static_cast<int>(i);
    }
    return 0;
}

HWND controlIn(HWND window, Control which)
{
    return GetDlgItem(window, controlId(which));
}

std::optional<Control> focusableControl(HWND window, HWND handle)
{
    for (Control which : makeUp::tabOrder()) {
        if (handle == controlIn(window, which))
            return which;
    }
    return std::nullopt;
}

HWND createControl(HWND window, HINSTANCE instance, Control which, const wchar_t *className, const std::wstring &text,
                   DWORD style, const RECT &place)
{
    HWND created = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                   place.left, place.top, place.right - place.left, place.bottom - place.top, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(which))), instance, nullptr);
    // Changes the stacking order only; the flags make the zeros for position and size ignored.
    SetWindowPos(created, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return created;
}
