#include "keyboard.h"

#include <algorithm>
#include <utility>

HeldKeys heldKeys()
{
    return {.shift = GetKeyState(VK_SHIFT) < 0, .ctrl = GetKeyState(VK_CONTROL) < 0, .alt = GetKeyState(VK_MENU) < 0};
}

KeyPress keyDownPress(int virtualKey, HeldKeys held)
{
    KeyPress press;
    press.key = virtualKey == VK_ESCAPE ? Key::escape : virtualKey == VK_BACK ? Key::backspace : Key::character;
    press.held = {.shift = held.shift, .ctrl = held.ctrl, .alt = held.alt};
    return press;
}

KeyPress typedPress(std::string text, HeldKeys held)
{
    KeyPress press;
    press.text = std::move(text);
    press.held = held.ctrl && held.alt ? Modifiers{.shift = held.shift, .altGr = true}
                                       : Modifiers{.shift = held.shift, .ctrl = held.ctrl};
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
        typed = {pendingHighSurrogate, unit};
    }
    pendingHighSurrogate = 0;
    return typed;
}

std::optional<std::size_t> chartLineAfter(int virtualKey, std::size_t line, std::size_t count)
{
    const std::size_t last = count - 1;
    switch (virtualKey) {
    case VK_UP:
        return line > 0 ? line - 1 : 0;
    case VK_DOWN:
        return std::min(line + 1, last);
    case VK_HOME:
    case VK_PRIOR:
        return 0;
    case VK_END:
    case VK_NEXT:
        return last;
    default:
        return std::nullopt;
    }
}
