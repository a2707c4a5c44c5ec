#pragma once

#include <windows.h>

#include <string>

// The clipboard's Unicode text, empty when it holds none; and text put there
// in place of what it held. Another program (a clipboard history, a remote
// desktop) may hold the clipboard open for a moment: each waits briefly for
// it before giving up. `owner` may be null.
std::wstring clipboardText(HWND owner);
bool putOnClipboard(HWND owner, const std::wstring &text);
