#include "menu_bar.h"

#include "resource_ids.h"
#include "text.h"

namespace {

// the loop whose menu is tracked
MenuEscape *tracked = nullptr;

} // namespace

HMENU createMenuBar()
{
    HMENU bar = CreateMenu();
    for (const Menu &menu : makeUp::menus()) {
        HMENU popup = CreatePopupMenu();
        const int first = IDM_MENU_ITEMS + IDM_MENU_STRIDE * static_cast<int>(&menu - makeUp::menus().data());
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            const MenuEntry &item = menu.items[i];
            if (item.separator)
                AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(first + static_cast<int>(i)),
                            wide(item.markedCaption).c_str());
        }
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup),
                    wide(menu.title.markedCaption).c_str());
    }
    return bar;
}

std::optional<ChosenItem> chosenItem(int commandId)
{
    const int offset = commandId - IDM_MENU_ITEMS;
    const std::size_t menuCount = makeUp::menus().size();
    if (offset < 0 || offset >= IDM_MENU_STRIDE * static_cast<int>(menuCount))
        return std::nullopt;
    const MenuId menu = makeUp::menus()[static_cast<std::size_t>(offset / IDM_MENU_STRIDE)].id;
    const auto item = static_cast<std::size_t>(offset % IDM_MENU_STRIDE);
    if (item >= makeUp::menu(menu).items.size())
        return std::nullopt;
    return ChosenItem{menu, item};
}

void showMenuEnablement(HWND window, const WindowModel &model)
{
    HMENU bar = GetMenu(window);
    for (const Menu &menu : makeUp::menus()) {
        const auto at = static_cast<UINT>(&menu - makeUp::menus().data());
        EnableMenuItem(bar, at, MF_BYPOSITION | (model.menuEnabled(menu.id) ? MF_ENABLED : MF_GRAYED));
    }
    if (IsWindowVisible(window))
        DrawMenuBar(window);
}

void MenuEscape::loop(bool entered)
{
    openLists = 0;
    if (keys)
        UnhookWindowsHookEx(keys);
    keys = nullptr;
    tracked = entered ? this : nullptr;
    if (entered)
        keys = SetWindowsHookExW(WH_MSGFILTER, hook, nullptr, GetCurrentThreadId());
}

void MenuEscape::listOpened(HMENU bar, HMENU list)
{
    ++openLists;
    for (const Menu &menu : makeUp::menus()) {
        if (GetSubMenu(bar, static_cast<int>(&menu - makeUp::menus().data())) == list)
            open = menu.id;
    }
}

void MenuEscape::listClosed()
{
    if (openLists > 0)
        --openLists;
    if (openLists == 0)
        open.reset();
}

LRESULT CALLBACK MenuEscape::hook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *message = reinterpret_cast<const MSG *>(lParam);
    if (code == MSGF_MENU && tracked && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE &&
        tracked->openLists > 0) {
        EndMenu();
        return TRUE;
    }
    const bool arrow = message->wParam == VK_LEFT || message->wParam == VK_RIGHT;
    if (code == MSGF_MENU && tracked && message->message == WM_KEYDOWN && arrow && tracked->open &&
        tracked->arrow(*tracked->open, message->wParam == VK_RIGHT))
        return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
