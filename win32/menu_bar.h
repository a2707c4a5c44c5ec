#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "window_model.h"

// The menu bar, built from the model's menus: each item's command id is
// IDM_MENU_ITEMS, IDM_MENU_STRIDE for each menu before its own, and its
// index in its menu (separators count).
HMENU createMenuBar();

struct ChosenItem {
    MenuId menu;
    std::size_t item;
};
// the item a menu command names; nothing for an id of no item
std::optional<ChosenItem> chosenItem(int commandId);

// Each menu's title enabled or greyed, as the model says; the bar drawn
// again when the window shows (a new window's is drawn when it shows).
void showMenuEnablement(HWND window, const WindowModel &model);

// Windows closes an open menu on Escape but keeps the menu bar active until
// a second Escape, and the key typed between goes to the bar. One Escape
// gives the keys back, as the window does on Linux: a menu list open (none
// of them has a submenu) and Escape ends the menu loop. One menu loop at a
// time on the one thread. Left and Right in an open list are the model's
// too: `arrow` opens the menu next to `open`, true when it did.
class MenuEscape {
public:
    using Arrow = std::function<bool(MenuId open, bool forward)>;
    explicit MenuEscape(Arrow arrow)
        : arrow(std::move(arrow))
    {
    }
    MenuEscape(const MenuEscape &) = delete;
    MenuEscape &operator=(const MenuEscape &) = delete;
    ~MenuEscape() { loop(false); }

    // WM_ENTERMENULOOP and WM_EXITMENULOOP
    void loop(bool entered);
    // WM_INITMENUPOPUP and WM_UNINITMENUPOPUP of the bar's lists, not the
    // system menu's; `list` one of `bar`'s
    void listOpened(HMENU bar, HMENU list);
    void listClosed();

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);

    Arrow arrow;
    HHOOK keys = nullptr;
    int openLists = 0;
    std::optional<MenuId> open; // the bar's menu whose list is open
};
