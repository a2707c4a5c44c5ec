/*
 * Turns the page's C calls into calls on one window model and hands the results back as JSON text.
 * Text comes in through a shared byte buffer that the page sizes and fills before the call that
 * names its length; answers go out through one string that the next answer overwrites. Events that
 * answer end in respond(), which writes the model's Response and then the state as the event left
 * it. Menus cross this border as places on the bar and controls as string keys, so their
 * enumerators stay inside.
 */
#include "exports.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json_writer.h"
#include "window_model.h"

namespace {

// The page is one window: one model for its life, one buffer each way.
std::unique_ptr<WindowModel> model;
// Empty until the first pelvora_input, at least one byte long afterwards.
std::vector<char> input;
// Owns the bytes of the latest answer. The page holds a pointer into this string, so assigning to
// it ends the previous answer's life.
std::string output;

// The page knows a control by its key and a menu by its place on the bar.
std::string_view controlKey(Control control)
{
    return makeUp::control(control).key;
}

// The inverse of menuAt, by linear search. An id that is not on the bar yields 0, which is also
// the first menu's place.
std::size_t menuPlace(MenuId id)
{
    const std::vector<Menu> &bar = makeUp::menus();
    for (std::size_t i = 0; i < bar.size(); ++i) {
        if (bar[i].id == id)
            return i;
    }
    return 0;
}

// The DOM's names of the keys the window takes other than characters.
// The reading keys with Shift extend a selection, which is the browser's.
std::optional<Key> namedKey(std::string_view name, bool shift)
{
    static const std::pair<std::string_view, Key> named[] = {{"Backspace", Key::backspace},
                                                             {"Escape", Key::escape},
                                                             {"ContextMenu", Key::contextMenu},
                                                             {"ArrowUp", Key::up},
                                                             {"ArrowDown", Key::down},
                                                             {"Home", Key::home},
                                                             {"End", Key::end},
                                                             {"PageUp", Key::pageUp},
                                                             {"PageDown", Key::pageDown}};
    // F10 stays out of the table because Shift changes its meaning instead of ruling it out.
    if (name == "F10")
        return shift ? Key::contextMenu : Key::menuBar;
    for (const auto &[domName, key] : named) {
        // This leans on the order of Key's enumerators: with Shift, everything from up onwards is
        // refused. A key added to that enum lands on one side or the other by its position.
        if (domName == name)
            return shift && key >= Key::up ? std::nullopt : std::optional<Key>(key);
    }
    return std::nullopt;
}

// A view into the buffer, not a copy: the next pelvora_input invalidates it. The length is cut to
// the buffer's, so 9 asked of a 5-byte buffer gives 5 bytes, and 0 gives an empty view.
std::string_view inputText(std::size_t length)
{
    return {input.data(), length < input.size() ? length : input.size()};
}

// Builds a model with "." on first use, so the other exports work before pelvora_start. That
// function replaces the object, so a reference from here must not be kept across calls.
WindowModel &theModel()
{
    if (!model)
        model = std::make_unique<WindowModel>(".");
    return *model;
}

// The copy into output is what lets the pointer outlive the caller's local JsonWriter. The writer
// escapes control characters, so the terminating NUL is the only one in the answer.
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
    // A zero key means none and becomes null. The explicit length 1 is needed because the field is
    // a single char with no terminator after it. One byte is written, so the key must be ASCII for
    // the answer to stay UTF-8.
    if (entry.accessKey)
        json.value(std::string_view(&entry.accessKey, 1));
    else
        json.null();
    json.key("separator").value(entry.separator).endObject();
}

// Writes one complete object, so it serves both as pelvora_state's whole answer and as the value
// of "state" in respond().
void writeState(JsonWriter &json)
{
    const WindowModel &m = theModel();
    json.beginObject().key("menuEnabled").beginArray();
    // The array is positional: its entry i belongs to the menu at place i, the same number the
    // page passes back as a menu.
    for (const Menu &menu : makeUp::menus())
        json.value(m.menuEnabled(menu.id));
    json.endArray().key("chartLine").value(static_cast<int>(m.chartLine())).key("controls").beginObject();
    for (const ControlDescription &described : makeUp::controls()) {
        const Control control = described.control;
        json.key(described.key)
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

// The argument is evaluated before the body runs, so the model has already taken the event when
// writeState reads it below.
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
    // An absent text and an empty one stay distinct for the page: null for the first, "" for the
    // second.
    if (r.clipboardText)
        json.value(*r.clipboardText);
    else
        json.null();
    json.key("openMenu");
    if (r.openMenu)
        json.value(static_cast<int>(menuPlace(*r.openMenu)));
    else
        json.null();
    json.key("contextMenu").value(r.contextMenu).key("chartLine");
    if (r.chartLine)
        json.value(static_cast<int>(*r.chartLine));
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
    // Each channel gives two digits, high half first: 240 is 15 * 16 + 0, so it becomes "f0". The
    // leading zero of small values is kept, 5 becoming "05".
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

// Must come before menuAt for a place received from the page, since menuAt indexes without a
// check.
bool validMenu(int menu)
{
    return menu >= 0 && static_cast<std::size_t>(menu) < makeUp::menus().size();
}

MenuId menuAt(int menu)
{
    return makeUp::menus()[static_cast<std::size_t>(menu)].id;
}

} // namespace

extern "C" {

// Refilling may move the buffer, so earlier pointers and views into it end here. A length of 0
// still gets one byte, so that there is an element to point to; inputText(0) stays empty all the
// same.
char *pelvora_input(size_t length)
{
    input.assign(length ? length : 1, '\0');
    return input.data();
}

// Counts bytes, not characters, and leaves out the terminating NUL.
size_t pelvora_output_length(void)
{
    return output.size();
}

const char *pelvora_start(size_t separatorLength)
{
    // The new model is built before the old one is destroyed. An empty input is passed on as an
    // empty string; the "." of theModel is not put in its place.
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
    for (const ControlDescription &described : makeUp::controls()) {
        const Control control = described.control;
        json.key(described.key).beginObject().key("objectName").value(described.objectName);
        json.key("contextMenu").value(described.contextMenu);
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
        // Closes the rects, the focusMarkDrawing object and the control's object, in that order. A
        // new member of the control has to be written before the last of these.
        json.endArray().endObject().endObject();
    }
    json.endObject().key("tabOrder").beginArray();
    // These strings are the member names of "controls" above, so the page can look each one up
    // there.
    for (const Control control : makeUp::tabOrder())
        json.value(controlKey(control));
    json.endArray().key("menus").beginArray();
    for (const Menu &menu : makeUp::menus()) {
        json.beginObject().key("title");
        writeEntry(json, menu.title);
        json.key("items").beginArray();
        // An item's position in this array is the index that pelvora_choose expects.
        for (const MenuEntry &item : menu.items)
            writeEntry(json, item);
        json.endArray().endObject();
    }
    // the badge's drawing (left, top, right, bottom; outlined in pen, filled
    // with brush), in badge pixels
    json.endArray().key("badgeDrawing").beginArray();
    for (const BadgeRectangle &drawn : makeUp::badgeRectangles()) {
        const PixelRect &r = drawn.rect;
        // The far edges are computed as start plus extent: x 2 with width 5 gives left 2 and right
        // 7.
        json.beginObject().key("left").value(r.x).key("top").value(r.y).key("right").value(r.x + r.width);
        json.key("bottom").value(r.y + r.height).key("pen");
        writeColour(json, drawn.pen);
        json.key("brush");
        writeColour(json, drawn.brush);
        json.endObject();
    }
    json.endArray().key("chartLines").beginArray();
    // Read from the model, unlike the rest of this answer, so it shows the window at the time of
    // the call and creates a model if there is none yet.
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

// The order of the tests matters: menuAt may run only once validMenu has passed, which the short
// circuit ensures. A refused call does not reach chooseItem and gets a default Response with the
// current state.
const char *pelvora_choose(int menu, int index)
{
    // the page offers only the model's items; anything else is a stale call
    if (!validMenu(menu) || index < 0 || static_cast<std::size_t>(index) >= makeUp::menu(menuAt(menu)).items.size())
        return respond(Response{});
    return respond(theModel().chooseItem(menuAt(menu), static_cast<std::size_t>(index)));
}

const char *pelvora_key(size_t keyLength, int held)
{
    const std::string_view name = inputText(keyLength);
    KeyPress press;
    // Shift only takes part in this lookup and is not passed on in press.held. A name that
    // namedKey does not give a key for, such as "Tab", goes to the model as text, and the model is
    // left to sort it out.
    if (const std::optional<Key> key = namedKey(name, (held & 1) != 0))
        press.key = *key;
    else
        press.text = std::string(name); // a character's own text; any other name is no text
    // Filled by position, so the order Ctrl, Alt, Meta must match the members. A held of 6 is 2 +
    // 4 and gives true, true, false.
    press.held = {(held & 2) != 0, (held & 4) != 0, (held & 8) != 0};
    return respond(theModel().keyPressed(press));
}

const char *pelvora_paste(size_t textLength)
{
    return respond(theModel().paste(inputText(textLength)));
}

const char *pelvora_copy(size_t selectionLength)
{
    return respond(theModel().copy(inputText(selectionLength)));
}

// Zero and negative codes reach the model as U'\0', so that a negative int is not turned into a
// huge code point.
const char *pelvora_menu_access_key(int key)
{
    return respond(theModel().menuAccessKey(key > 0 ? static_cast<char32_t>(key) : U'\0'));
}

const char *pelvora_menu_item_key(int menu, int key)
{
    if (!validMenu(menu))
        return respond(Response{});
    return respond(theModel().menuItemKey(menuAt(menu), key > 0 ? static_cast<char32_t>(key) : U'\0'));
}

const char *pelvora_menu_arrow(int menu, int forward)
{
    if (!validMenu(menu))
        return respond(Response{});
    return respond(theModel().menuArrow(menuAt(menu), forward != 0));
}

// An empty or unknown key matches no control and leaves focused empty, which tells the model that
// no control has the focus. Nothing is answered, so the previous answer stays readable.
void pelvora_focus_moved(size_t keyLength)
{
    const std::string_view key = inputText(keyLength);
    std::optional<Control> focused;
    for (const ControlDescription &described : makeUp::controls()) {
        if (described.key == key)
            focused = described.control;
    }
    theModel().focusMoved(focused);
}

// Unlike pelvora_start, this keeps the existing model and hands it the new separator as an event.
const char *pelvora_separator_changed(size_t separatorLength)
{
    return respond(theModel().decimalSeparatorChanged(std::string(inputText(separatorLength))));
}

} // extern "C"
