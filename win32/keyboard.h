#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "window_model.h"

// Windows' key messages as the model's key presses.

// The modifiers held as the message came; Windows reports AltGr, which
// types characters, as Ctrl with Alt.
struct HeldKeys {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
HeldKeys heldKeys();

// WM_KEYDOWN of `virtualKey` (WM_SYSKEYDOWN for F10): Escape, Backspace,
// F10, Shift+F10 and the Menu key, the chart's reading keys, or any other
// key, whose character comes in its WM_CHAR.
KeyPress keyDownPress(int virtualKey, HeldKeys held);
// WM_CHAR's `text`, one character
KeyPress typedPress(std::string text, HeldKeys held);

// Joins WM_CHAR's UTF-16 units into characters: a character beyond the
// Basic Multilingual Plane comes in two messages.
class TypedUnits {
public:
    // the character `unit` completes; nothing while its first half waits,
    // or for a second half without a first
    std::optional<std::wstring> add(wchar_t unit);

private:
    wchar_t pendingHighSurrogate = 0;
};
