#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "marking_tables.h"

// The window's make-up, the same in every state and for every front-end: its
// controls and menus, their names, places and faces, and where the focus
// shows. What changes as the user works is WindowModel's. All text is UTF-8.

// The window's controls, in painting order.
enum class Control {
    valueLine, // `Label1`: the decoded value, empty until the fourth character
    badge,     // `Kep`: the drawn capacitor
    codeBox,   // `Label4`: the characters chosen so far, on the badge
    chart,     // `Image1`: the reference chart
    credit,    // `Label2`: the credit line
};

// The five menus of the bar, in bar order.
enum class MenuId { main, voltage, firstDigit, secondDigit, exponent };

// A rectangle in the window's logical pixels, relative to the client area.
struct PixelRect {
    int x;
    int y;
    int width;
    int height;
};

// A face of the window's one sans-serif family, with Arial's metrics, in
// logical pixels.
struct TextFace {
    int pixelSize;
    bool bold = false;
    bool italic = false;
};

// One entry of a menu or of the menu bar.
struct MenuEntry {
    std::string objectName;    // the name tests and automation find it by ("k1ke", "rls2")
    std::string caption;       // as shown, without an access-key marker
    std::string markedCaption; // with '&' before the access key and "&&" for a literal '&'
    char accessKey = 0;        // upper-case A-Z or 0-9; 0 for none (and for a separator)
    bool separator = false;
    // what a screen reader says for it, the caption in words: "kis e, 2,5
    // volt" for "e   /2,5V/"; for a title what its menu is: "1. karakter menü"
    std::string spokenName;
};

struct Menu {
    MenuEntry title;              // the bar's entry ("ka1", "1.karakter")
    std::vector<MenuEntry> items; // in menu order; separators included
};

namespace makeUp {

std::string_view windowTitle();       // "Pelvora kódok"
std::string_view windowObjectName();  // "ELEKT"
std::string_view menuBarObjectName(); // "Menu"
std::string_view objectName(Control control);
// the client area's size in logical pixels (the menu bar not included)
PixelRect clientArea();
PixelRect geometry(Control control);
// the face of the window, its menus included, and of each control
TextFace windowFace();
TextFace face(Control control);
// the controls the Tab key visits, in order; the first has the focus at start
std::array<Control, 3> tabOrder();
// where the focused control shows that it has the focus, in its text
// colour: rectangles in client coordinates, in the control's free space
// or in the gaps around it, never over a text, the badge or the chart
std::vector<PixelRect> focusMark(Control control);
// the five menus with their entries and automatic access keys
const std::vector<Menu> &menus();
const Menu &menu(MenuId id);
// the four character menus in order (voltage, first, second digit, exponent)
std::array<MenuId, 4> characterMenus();
// the digits a digit menu offers, its items in order; `id` is one of the
// three digit menus
const DigitPosition &digitPosition(MenuId id);
// where line `line` of the chart's `lines` (chartLines) lies, in the
// chart's own logical pixels: the picture cut into bands, top to bottom
PixelRect chartLineBand(std::size_t line, std::size_t lines);
// the context menu of the code box, the value line and the chart:
// "Másolás" (Ctrl+C) and "Az összes kijelölése"
enum class ContextItem { copy, selectAll };
const std::vector<MenuEntry> &contextMenuItems();
// what the chart's place says when its picture cannot be shown
std::string_view chartUnavailableNote();

} // namespace makeUp
