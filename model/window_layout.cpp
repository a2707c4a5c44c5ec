#include "window_make_up.h"

#include <algorithm>
#include <cassert>

#include "object_names.h"

namespace {

// Two pixels wide, so that it shows at every scale. The code box and the
// value line are underlined below their text, inside the box (clear of the
// black body under it) and the label; the chart, which fills its rectangle,
// is framed in the gap around it, open at the bottom, where the credit line
// follows.
std::vector<PixelRect> underlined(const PixelRect &at, int inset, int below)
{
    return {{at.x + inset, at.y + below, at.width - 2 * inset, 2}};
}

std::vector<PixelRect> framedOpenBelow(const PixelRect &at)
{
    const int left = at.x - 4, top = at.y - 4, right = at.x + at.width + 2;
    const int height = at.y + at.height - top;
    return {{left, top, right + 2 - left, 2}, {left, top, 2, height}, {right, top, 2, height}};
}

std::vector<ControlDescription> describeControls()
{
    const PixelRect valueLineAt{8, 72, 337, 25}, codeBoxAt{142, 21, 48, 24}, chartAt{24, 104, 300, 300};
    return {
        {.control = Control::valueLine,
         .key = "valueLine",
         .objectName = objectNames::valueLine,
         .kind = ControlKind::readableText,
         .geometry = valueLineAt,
         .face = {16, true},
         .tabPosition = 1,
         .contextMenu = true,
         .focusMark = underlined(valueLineAt, 0, 21)},
        {.control = Control::badge,
         .key = "badge",
         .objectName = objectNames::badge,
         .kind = ControlKind::picture,
         .geometry = {96, 8, 110, 50},
         .name = "Kondenzátor"},
        // a white label printed on the black body: black on white in every colour scheme
        {.control = Control::codeBox,
         .key = "codeBox",
         .objectName = objectNames::codeBox,
         .kind = ControlKind::readableText,
         .geometry = codeBoxAt,
         .face = {19, true},
         .colours = {black, white},
         .tabPosition = 0,
         .contextMenu = true,
         .focusMark = underlined(codeBoxAt, 1, 20)},
        {.control = Control::chart,
         .key = "chart",
         .objectName = objectNames::chart,
         .kind = ControlKind::readableLines,
         .geometry = chartAt,
         .tabPosition = 2,
         .contextMenu = true,
         .name = "Magyarázó táblázat",
         .description = "Soronként olvasható, fel és le nyíllal.",
         .focusMark = framedOpenBelow(chartAt)},
        // as wide as its words in the face the machine has, so that it
        // neither cuts them off nor reaches past them
        {.control = Control::credit,
         .key = "credit",
         .objectName = objectNames::credit,
         .kind = ControlKind::label,
         .geometry = {88, 404, 158, 16},
         .face = {13, true, true},
         .sizedToText = true,
         .text = "Kondenzátorjelölés-fejtő"},
    };
}

} // namespace

namespace makeUp {

const std::vector<ControlDescription> &controls()
{
    static const std::vector<ControlDescription> all = describeControls();
    return all;
}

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

PixelRect clientArea()
{
    return {0, 0, 346, 422};
}

// Faces of 11 to 19 px: with Arial's metrics "4.karakter" still fits on the
// 346 px bar and the longest value line in its 337 px label.
TextFace windowFace()
{
    return {11};
}

const ControlDescription &control(Control control)
{
    const std::vector<ControlDescription> &all = controls();
    for (const ControlDescription &described : all) {
        if (described.control == control)
            return described;
    }
    assert(false && "every Control is described");
    return all.front();
}

std::string_view objectName(Control control)
{
    return makeUp::control(control).objectName;
}

PixelRect geometry(Control control)
{
    return makeUp::control(control).geometry;
}

TextFace face(Control control)
{
    return makeUp::control(control).face;
}

std::vector<Control> tabOrder()
{
    std::vector<const ControlDescription *> visited;
    for (const ControlDescription &described : controls()) {
        if (described.tabPosition >= 0)
            visited.push_back(&described);
    }
    std::sort(visited.begin(), visited.end(),
              [](const ControlDescription *a, const ControlDescription *b) { return a->tabPosition < b->tabPosition; });
    std::vector<Control> order;
    for (const ControlDescription *described : visited)
        order.push_back(described->control);
    return order;
}

std::vector<PixelRect> focusMark(Control control)
{
    return makeUp::control(control).focusMark;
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
    return makeUp::control(control).colours;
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

bool sizedToText(Control control)
{
    return makeUp::control(control).sizedToText;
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
