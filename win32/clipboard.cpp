/*
 * Reads and replaces the clipboard's text, opening it with retries and closing it again on each
 * path that opened it.
 */
#include "clipboard.h"

namespace {

bool openClipboard(HWND owner)
{
    // At most 25 tries, 10 ms apart: the calling thread can wait about a quarter of a second.
    for (int attempt = 0; attempt < 25; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

std::wstring clipboardText(HWND owner)
{
    std::wstring text;
    if (!openClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            // Copied while the memory is locked, since it belongs to the clipboard.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool putOnClipboard(HWND owner, const std::wstring &text)
{
    if (!openClipboard(owner))
        return false;
    bool put = false;
    EmptyClipboard();
    // One more for the terminating null that CF_UNICODETEXT requires.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void *chars = GlobalLock(data)) {
            CopyMemory(chars, text.c_str(), bytes);
            GlobalUnlock(data);
            put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        }
        if (!put)
            GlobalFree(data); // the clipboard did not take it over
    }
    CloseClipboard();
    return put;
}
