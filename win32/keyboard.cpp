/*
 * Turns key messages into the model's key presses: keyDownPress names the special keys, while
 * typed characters come through typedPress, with TypedUnits joining their halves.
 */
#include "keyboard.h"

#include <utility>

HeldKeys heldKeys()
{
    // GetKeyState sets the high bit for a key that is down, which makes the result negative.
    return {.shift = GetKeyState(VK_SHIFT) < 0, .ctrl = GetKeyState(VK_CONTROL) < 0, .alt = GetKeyState(VK_MENU) < 0};
}

KeyPress keyDownPress(int virtualKey, HeldKeys held)
{
    // with Shift the reading keys extend a selection, which is the control's
    static const std::pair<int, Key> reading[] = {{VK_UP, Key::up},        {VK_DOWN, Key::down},
                                                  {VK_HOME, Key::home},    {VK_END, Key::end},
                                                  {VK_PRIOR, Key::pageUp}, {VK_NEXT, Key::pageDown}};
    KeyPress press;
    // The order counts: F10 reaches the context menu test only when Shift is held.
    press.key = virtualKey == VK_ESCAPE                         ? Key::escape
                : virtualKey == VK_BACK                         ? Key::backspace
                : virtualKey == VK_F10 && !held.shift           ? Key::menuBar
                : virtualKey == VK_F10 || virtualKey == VK_APPS ? Key::contextMenu
                                                                : Key::character;
    // Replaces Key::character for a reading key; with Shift held it stays as it was.
    for (const auto &[key, moves] : reading) {
        if (virtualKey == key && !held.shift)
            press.key = moves;
    }
    press.held = {.ctrl = held.ctrl, .alt = held.alt};
    return press;
}

KeyPress typedPress(std::string text, HeldKeys held)
{
    KeyPress press;
    press.text = std::move(text);
    // Ctrl with Alt is AltGr, which types
    press.held = {.ctrl = held.ctrl && !held.alt};
    return press;
}

std::optional<std::wstring> TypedUnits::add(wchar_t unit)
{
    std::wstring typed(1, unit);
    if (unit >= 0xd800 && unit <= 0xdbff) {
        pendingHighSurrogate = unit;
        return std::nullopt; // the rest of the character comes next
    }
    if (unit >= 0xdc00 && unit <= 0xdfff) {
        if (!pendingHighSurrogate)
            return std::nullopt;
        // Units D83D and DE00 together make U+1F600, returned as one string of two units.
        typed = {pendingHighSurrogate, unit};
    }
    // An ordinary character also drops a first half still waiting, so that a later second half
    // cannot join it.
    pendingHighSurrogate = 0;
    return typed;
}
