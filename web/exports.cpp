#include "exports.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "json_writer.h"
#include "window_model.h"

namespace {

// The page is one window: one model for its life, one buffer each way.
std::unique_ptr<WindowModel> model;
std::vector<char> input;
std::string output;

constexpr Control allControls[] = {Control::valueLine, Control::badge, Control::codeBox, Control::chart,
                                   Control::credit};
constexpr MenuId allMenus[] = {MenuId::main, MenuId::voltage, MenuId::firstDigit, MenuId::secondDigit,
                               MenuId::exponent};

// The names the page knows the controls and menus by.
const char *controlKey(Control control)
{
    switch (control) {
    case Control::valueLine:
        return "valueLine";
    case Control::badge:
        return "badge";
    case Control::codeBox:
        return "codeBox";
    case Control::chart:
        return "chart";
    case Control::credit:
        return "credit";
    }
    return "";
}

std::string_view inputText(std::size_t length)
{
    return {input.data(), length < input.size() ? length : input.size()};
}

WindowModel &theModel()
{
    if (!model)
        model = std::make_unique<WindowModel>(".");
    return *model;
}

const char *answer(const JsonWriter &json)
{
    output = json.text();
    return output.c_str();
}

void writeRect(JsonWriter &json, const PixelRect &r)
{
    json.beginObject()
        .key("x")
        .value(r.x)
        .key("y")
        .value(r.y)
        .key("width")
        .value(r.width)
        .key("height")
        .value(r.height)
        .endObject();
}

void writeFace(JsonWriter &json, const TextFace &face)
{
    json.beginObject()
        .key("pixelSize")
        .value(face.pixelSize)
        .key("bold")
        .value(face.bold)
        .key("italic")
        .value(face.italic)
        .endObject();
}

void writeEntry(JsonWriter &json, const MenuEntry &entry)
{
    json.beginObject().key("objectName").value(entry.objectName).key("caption").value(entry.caption);
    json.key("markedCaption").value(entry.markedCaption).key("accessKey");
    if (entry.accessKey)
        json.value(std::string_view(&entry.accessKey, 1));
    else
        json.null();
    json.key("separator").value(entry.separator).endObject();
}

void writeState(JsonWriter &json)
{
    const WindowModel &m = theModel();
    json.beginObject().key("menuEnabled").beginArray();
    for (const MenuId id : allMenus)
        json.value(m.menuEnabled(id));
    json.endArray().key("controls").beginObject();
    for (const Control control : allControls) {
        json.key(controlKey(control))
            .beginObject()
            .key("text")
            .value(m.text(control))
            .key("accessibleName")
            .value(m.accessibleName(control))
            .key("spokenName")
            .value(m.spokenName(control))
            .key("accessibleDescription")
            .value(m.accessibleDescription(control))
            .key("accessibleText")
            .value(m.accessibleText(control))
            .endObject();
    }
    json.endObject().endObject();
}

const char *respond(const Response &r)
{
    JsonWriter json;
    json.beginObject().key("handled").value(r.handled).key("beep").value(r.beep).key("changed").value(r.changed).key(
        "focus");
    if (r.focus)
        json.value(controlKey(*r.focus));
    else
        json.null();
    json.key("announcement").value(r.announcement);
    json.key("clipboardText");
    if (r.clipboardText)
        json.value(*r.clipboardText);
    else
        json.null();
    json.key("closeWindow").value(r.closeWindow).key("openWayBack").value(r.openWayBack).key("state");
    writeState(json);
    return answer(json.endObject());
}

// A colour as the page takes it: "text" or "face" for the colour scheme's,
// which the page looks up, else "#rrggbb".
void writeColour(JsonWriter &json, const Colour &colour)
{
    switch (colour.source) {
    case Colour::Source::schemeButtonFace:
        json.value("face");
        return;
    case Colour::Source::schemeText:
        json.value("text");
        return;
    case Colour::Source::fixed:
        break;
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t channel : {colour.red, colour.green, colour.blue}) {
        hex += digits[channel >> 4];
        hex += digits[channel & 15];
    }
    json.value(hex);
}

// A text colour and a background, as the keys "text" and "background" of
// the object being written
void writeColours(JsonWriter &json, const ControlColours &colours)
{
    json.key("text");
    writeColour(json, colours.text);
    json.key("background");
    writeColour(json, colours.background);
}

bool validMenu(int menu)
{
    return menu >= 0 && menu < static_cast<int>(std::size(allMenus));
}

} // namespace

extern "C" {

char *pelvora_input(size_t length)
{
    input.assign(length ? length : 1, '\0');
    return input.data();
}

size_t pelvora_output_length(void)
{
    return output.size();
}

const char *pelvora_start(size_t separatorLength)
{
    model = std::make_unique<WindowModel>(std::string(inputText(separatorLength)));
    return pelvora_state();
}

const char *pelvora_makeup(void)
{
    JsonWriter json;
    json.beginObject().key("title").value(makeUp::windowTitle());
    json.key("windowObjectName").value(makeUp::windowObjectName());
    json.key("menuBarObjectName").value(makeUp::menuBarObjectName());
    json.key("clientArea");
    writeRect(json, makeUp::clientArea());
    json.key("windowFace");
    writeFace(json, makeUp::windowFace());
    json.key("controls").beginObject();
    for (const Control control : allControls) {
        json.key(controlKey(control)).beginObject().key("objectName").value(makeUp::objectName(control));
        json.key("geometry");
        writeRect(json, makeUp::geometry(control));
        json.key("face");
        writeFace(json, makeUp::face(control));
        json.key("colours").beginObject();
        writeColours(json, makeUp::colours(control));
        // drawn by the control in its own coordinates, or by the client area in its
        const FocusMarkDrawing mark = makeUp::focusMarkDrawing(control);
        json.endObject().key("focusMarkDrawing").beginObject().key("byClientArea").value(mark.byClientArea);
        json.key("colour");
        writeColour(json, mark.colour);
        json.key("rects").beginArray();
        for (const PixelRect &r : mark.rects)
            writeRect(json, r);
        json.endArray().endObject().endObject();
    }
    json.endObject().key("tabOrder").beginArray();
    for (const Control control : makeUp::tabOrder())
        json.value(controlKey(control));
    json.endArray().key("menus").beginArray();
    for (const Menu &menu : makeUp::menus()) {
        json.beginObject().key("title");
        writeEntry(json, menu.title);
        json.key("items").beginArray();
        for (const MenuEntry &item : menu.items)
            writeEntry(json, item);
        json.endArray().endObject();
    }
    // the badge's drawing (left, top, right, bottom; outlined in pen, filled
    // with brush), in badge pixels
    json.endArray().key("badgeDrawing").beginArray();
    for (const BadgeRectangle &drawn : makeUp::badgeRectangles()) {
        const PixelRect &r = drawn.rect;
        json.beginObject().key("left").value(r.x).key("top").value(r.y).key("right").value(r.x + r.width);
        json.key("bottom").value(r.y + r.height).key("pen");
        writeColour(json, drawn.pen);
        json.key("brush");
        writeColour(json, drawn.brush);
        json.endObject();
    }
    json.endArray().key("chartLines").beginArray();
    for (const std::string &line : theModel().accessibleLines(Control::chart))
        json.value(line);
    json.endArray().key("chartUnavailableNote").value(makeUp::chartUnavailableNote());
    const ChartNoteDrawing note = makeUp::chartNoteDrawing();
    json.key("chartNote").beginObject();
    writeColours(json, note.colours);
    json.key("margin").value(note.margin).endObject();
    return answer(json.endObject());
}

const char *pelvora_state(void)
{
    JsonWriter json;
    writeState(json);
    return answer(json);
}

const char *pelvora_choose(int menu, int index)
{
    // the page offers only the model's items; anything else is a stale call
    if (!validMenu(menu) || index < 0 || static_cast<std::size_t>(index) >= makeUp::menu(allMenus[menu]).items.size())
        return respond(Response{});
    return respond(theModel().chooseItem(allMenus[menu], static_cast<std::size_t>(index)));
}

const char *pelvora_key(int key, size_t textLength, int held)
{
    KeyPress press;
    press.key = key == 1 ? Key::backspace : key == 2 ? Key::escape : Key::character;
    if (key == 0)
        press.text = std::string(inputText(textLength));
    press.held = {(held & 1) != 0, (held & 2) != 0, (held & 4) != 0, (held & 8) != 0, (held & 16) != 0};
    return respond(theModel().keyPressed(press));
}

const char *pelvora_paste(size_t textLength)
{
    return respond(theModel().paste(inputText(textLength)));
}

const char *pelvora_copy(int selectionInFocusedControl)
{
    // a selection on the page is the browser's to copy
    if (selectionInFocusedControl) {
        Response passed;
        passed.handled = false;
        return respond(passed);
    }
    return respond(theModel().copy());
}

const char *pelvora_menu_access_key(int key)
{
    return respond(theModel().menuAccessKey(key > 0 ? static_cast<char32_t>(key) : U'\0'));
}

void pelvora_focus_moved(int control)
{
    const bool valid = control >= 0 && control < static_cast<int>(std::size(allControls));
    theModel().focusMoved(valid ? std::optional<Control>(allControls[control]) : std::nullopt);
}

const char *pelvora_separator_changed(size_t separatorLength)
{
    return respond(theModel().decimalSeparatorChanged(std::string(inputText(separatorLength))));
}

} // extern "C"
