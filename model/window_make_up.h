#pragma once

#include <array>
#include <cstdint>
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

// What choosing a main-menu item does; each item says its own, so that an
// item added between the others changes no other item.
enum class MenuCommand { none, clear, wayBack, exit };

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
    MenuCommand command = MenuCommand::none;
};

// A colour of the window: one of its own, or one of the system's colour
// scheme, which the front-end looks up.
struct Colour {
    enum class Source { fixed, schemeText, schemeButtonFace };
    Source source = Source::fixed;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour &, const Colour &) = default;
};
inline constexpr Colour black{Colour::Source::fixed, 0, 0, 0};
inline constexpr Colour white{Colour::Source::fixed, 255, 255, 255};
inline constexpr Colour schemeText{Colour::Source::schemeText};
inline constexpr Colour schemeButtonFace{Colour::Source::schemeButtonFace};

struct ControlColours {
    Colour text;
    Colour background;
};

// How the chart's place shows chartUnavailableNote: in `colours` whatever
// the colour scheme, as it stands where the picture would, centred and
// wrapped within `margin` pixels of the place's edges.
struct ChartNoteDrawing {
    ControlColours colours;
    int margin;
};

// Where a focused control's focus mark is drawn, in its text colour: by the
// control itself, or by the client area around it; `rects` in the
// coordinates of the one that draws it.
struct FocusMarkDrawing {
    bool byClientArea = false;
    std::vector<PixelRect> rects;
    Colour colour;
};

// One rectangle of the badge, in badge pixels: outlined one pixel wide in
// `pen` and filled with `brush`, covering x from rect.x to rect.x +
// rect.width - 1 and y likewise.
struct BadgeRectangle {
    PixelRect rect;
    Colour pen;
    Colour brush;
};

// The chart's two JPEG streams of one picture: 300 x 300 for a scale of 1,
// 600 x 600 for every other.
enum class ChartStream { single, doubled };

// The chart as drawn at a scale (device pixels per logical pixel): from
// which stream, and how many device pixels a side; a stream of another side
// is scaled to it with areaAveraged.
struct ChartPicture {
    ChartStream stream;
    int side;
};

struct Menu {
    MenuId id;
    MenuEntry title;              // the bar's entry ("ka1", "1.karakter")
    std::vector<MenuEntry> items; // in menu order; separators included
};

// How a view shows a control and how a screen reader takes it.
enum class ControlKind {
    readableText,  // a text that is read and selected but not edited: the code box, the value line
    picture,       // a drawing with a name: the badge
    readableLines, // a picture read line by line (accessibleLines): the chart
    label,         // a fixed text whose text is its name: the credit line
};

// Everything every view needs of one control, once: a new control is one
// of these, and its drawing in each view.
struct ControlDescription {
    Control control;
    std::string_view key;        // the name the page and its scripts know it by: "codeBox"
    std::string_view objectName; // "Label4"
    ControlKind kind;
    PixelRect geometry;                                   // in the client area's logical pixels
    TextFace face{11};                                    // of its text
    ControlColours colours{schemeText, schemeButtonFace}; // in every colour scheme
    int tabPosition = -1;                                 // its place in the Tab order; -1: the focus never visits it
    bool contextMenu = false;                             // Shift+F10 and the Menu key open contextMenuItems for it
    bool sizedToText = false;           // as wide and high as its text, from the geometry's top-left corner
    std::string_view text{};            // a fixed text (the credit line's); empty where the state gives it
    std::string_view name{};            // a fixed accessible name; empty where the state or the text gives it
    std::string_view description{};     // its accessible description, empty for none
    std::vector<PixelRect> focusMark{}; // see focusMark()
};

namespace makeUp {

// the window's controls, in painting order
const std::vector<ControlDescription> &controls();
const ControlDescription &control(Control control);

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
std::vector<Control> tabOrder();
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
ChartNoteDrawing chartNoteDrawing();

// the colours of a control in every colour scheme; the code box, a white
// label printed on the black body, is black on white in all of them
ControlColours colours(Control control);
// the focus mark of `control` (focusMark) as it is drawn
FocusMarkDrawing focusMarkDrawing(Control control);
// the badge, 110 x 50 pixels, its rectangles in painting order: the button
// face around a black 80 x 40 body with a white, black-outlined polarity band
// at its left end
std::array<BadgeRectangle, 3> badgeRectangles();
// whether the control is as wide and high as its text in its face, at its
// geometry's top-left corner, rather than its geometry's size
bool sizedToText(Control control);
ChartPicture chartPicture(double scale);

} // namespace makeUp
