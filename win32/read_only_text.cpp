#include "read_only_text.h"

#include "text.h"

namespace {

readOnlyText::Owner owner{};

LRESULT CALLBACK readOnlyTextProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_USERDATA));
    if (message == WM_SETFOCUS) {
        const LRESULT result = CallWindowProcW(original, control, message, wParam, lParam);
        HideCaret(control);
        owner.focusMoved(control, true);
        return result;
    }
    if (message == WM_KILLFOCUS)
        owner.focusMoved(control, false);
    if (message == WM_PAINT) {
        const LRESULT result = CallWindowProcW(original, control, message, wParam, lParam);
        owner.painted(control);
        return result;
    }
    if (LRESULT answer = 0; owner.message(control, message, wParam, lParam, answer))
        return answer;
    return CallWindowProcW(original, control, message, wParam, lParam);
}

} // namespace

namespace readOnlyText {

void setOwner(Owner textOwner)
{
    owner = textOwner;
}

void subclass(HWND edit)
{
    SetWindowLongPtrW(edit, GWLP_USERDATA, GetWindowLongPtrW(edit, GWLP_WNDPROC));
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(readOnlyTextProc));
}

std::wstring text(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(control, shown.data(), length + 1);
    shown.resize(static_cast<std::size_t>(length));
    return shown;
}

void show(HWND control, const std::string &utf8)
{
    const std::wstring now = wide(utf8);
    if (text(control) != now)
        SetWindowTextW(control, now.c_str());
}

std::wstring selection(HWND edit)
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring shown = text(edit);
    return start < end && end <= shown.size() ? shown.substr(start, end - start) : std::wstring();
}

} // namespace readOnlyText
