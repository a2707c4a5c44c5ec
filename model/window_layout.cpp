#include "window_make_up.h"

#include "object_names.h"

namespace makeUp {

std::string_view windowTitle()
{
    return "Pelvora kódok";
}

std::string_view windowObjectName()
{
    return objectNames::window;
}

std::string_view menuBarObjectName()
{
    return objectNames::menuBar;
}

std::string_view objectName(Control control)
{
    switch (control) {
    case Control::valueLine:
        return objectNames::valueLine;
    case Control::badge:
        return objectNames::badge;
    case Control::codeBox:
        return objectNames::codeBox;
    case Control::chart:
        return objectNames::chart;
    case Control::credit:
        return objectNames::credit;
    }
    return "";
}

PixelRect clientArea()
{
    return {0, 0, 346, 422};
}

PixelRect geometry(Control control)
{
    switch (control) {
    case Control::valueLine:
        return {8, 72, 337, 25};
    case Control::badge:
        return {96, 8, 110, 50};
    case Control::codeBox:
        return {142, 21, 48, 24};
    case Control::chart:
        return {24, 104, 300, 300};
    case Control::credit:
        return {88, 404, 158, 16};
    }
    return {};
}

// Faces of 11 to 19 px: with Arial's metrics "4.karakter" still fits on the
// 346 px bar and the longest value line in its 337 px label.
TextFace windowFace()
{
    return {11};
}

TextFace face(Control control)
{
    switch (control) {
    case Control::valueLine:
        return {16, true};
    case Control::codeBox:
        return {19, true};
    case Control::credit:
        return {13, true, true};
    case Control::badge:
    case Control::chart:
        break;
    }
    return windowFace();
}

std::array<Control, 3> tabOrder()
{
    return {Control::codeBox, Control::valueLine, Control::chart};
}

// Two pixels wide, so that it shows at every scale. The code box and the
// value line are underlined below their text, inside the box (clear of the
// black body under it) and the label; the chart, which fills its rectangle,
// is framed in the gap around it, open at the bottom, where the credit line
// follows.
std::vector<PixelRect> focusMark(Control control)
{
    switch (control) {
    case Control::codeBox: {
        const PixelRect box = geometry(control);
        return {{box.x + 1, box.y + 20, box.width - 2, 2}};
    }
    case Control::valueLine: {
        const PixelRect line = geometry(control);
        return {{line.x, line.y + 21, line.width, 2}};
    }
    case Control::chart: {
        const PixelRect chart = geometry(control);
        const int left = chart.x - 4, top = chart.y - 4, right = chart.x + chart.width + 2;
        const int height = chart.y + chart.height - top;
        return {{left, top, right + 2 - left, 2}, {left, top, 2, height}, {right, top, 2, height}};
    }
    case Control::badge:
    case Control::credit:
        break;
    }
    return {};
}

std::string_view chartUnavailableNote()
{
    return "A magyarázó táblázat nem jeleníthető meg.";
}

ChartNoteDrawing chartNoteDrawing()
{
    return {{black, white}, 8};
}

ControlColours colours(Control control)
{
    if (control == Control::codeBox)
        return {black, white};
    return {schemeText, schemeButtonFace};
}

// A mark inside the control's rectangle is the control's to draw; one
// around it, the client area's.
FocusMarkDrawing focusMarkDrawing(Control control)
{
    FocusMarkDrawing drawing;
    drawing.colour = colours(control).text;
    drawing.rects = focusMark(control);
    const PixelRect at = geometry(control);
    for (const PixelRect &r : drawing.rects) {
        if (r.x < at.x || r.y < at.y || r.x + r.width > at.x + at.width || r.y + r.height > at.y + at.height)
            drawing.byClientArea = true;
    }
    if (!drawing.byClientArea) {
        for (PixelRect &r : drawing.rects) {
            r.x -= at.x;
            r.y -= at.y;
        }
    }
    return drawing;
}

std::array<BadgeRectangle, 3> badgeRectangles()
{
    return {{{{0, 0, 110, 50}, schemeButtonFace, schemeButtonFace},
             {{20, 5, 80, 40}, black, black},
             {{20, 6, 20, 38}, black, white}}};
}

// The credit line is as wide as its words in the face the machine has, so
// that it neither cuts them off nor reaches past them.
bool sizedToText(Control control)
{
    return control == Control::credit;
}

ChartPicture chartPicture(double scale)
{
    constexpr int logicalSide = 300;
    const int side = static_cast<int>(logicalSide * scale + 0.5);
    return {side <= logicalSide ? ChartStream::single : ChartStream::doubled, side};
}

} // namespace makeUp

PixelRect makeUp::chartLineBand(std::size_t line, std::size_t lines)
{
    const PixelRect chart = geometry(Control::chart);
    const auto edge = [&](std::size_t i) {
        return static_cast<int>(static_cast<std::size_t>(chart.height) * i / lines);
    };
    return {0, edge(line), chart.width, edge(line + 1) - edge(line)};
}
