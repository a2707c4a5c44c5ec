#pragma once

#include <windows.h>

#include <string>

// The code box and the value line: read-only edit controls, which take the
// focus, can be selected and are read by screen readers. Their subclass
// keeps the text cursor off the white box and hands on to its owner what a
// picture does (picture.h), and its paint done, for the focus mark.
namespace readOnlyText {
struct Owner {
    void (*focusMoved)(HWND control, bool gained);
    void (*painted)(HWND control);
    bool (*message)(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
};

// The one owner of every such control, before the first is made.
void setOwner(Owner owner);
// Makes the edit control `edit` one of them.
void subclass(HWND edit);

std::wstring text(HWND control);
// `utf8` shown, set only when the control shows another text
void show(HWND control, const std::string &utf8);
// the selected part of an edit control's text, empty for none
std::wstring selection(HWND edit);
} // namespace readOnlyText
