// The way back's small window for the page (exports.h), beside the main
// window's exports, with buffers of its own.

#include <memory>
#include <string>
#include <vector>

#include "exports.h"
#include "json_writer.h"
#include "way_back_model.h"

namespace {

// These names also exist in exports.cpp; the unnamed namespace keeps the two sets apart, so
// neither window's calls disturb the other's buffers.
std::unique_ptr<WayBackModel> model;
std::vector<char> input;
std::string output;

// Cuts the length to the buffer's size and returns a view that lasts until the next
// pelvora_way_back_input.
std::string_view inputText(std::size_t length)
{
    return {input.data(), length < input.size() ? length : input.size()};
}

// Falls back to "." when an event or state is asked for before pelvora_way_back_open, which
// replaces the object.
WayBackModel &theModel()
{
    if (!model)
        model = std::make_unique<WayBackModel>(".");
    return *model;
}

const char *answer(const JsonWriter &json)
{
    output = json.text();
    return output.c_str();
}

void writeRect(JsonWriter &json, const PixelRect &r)
{
    json.beginObject().key("x").value(r.x).key("y").value(r.y).key("width").value(r.width);
    json.key("height").value(r.height).endObject();
}

// A line's index as the page counts it, or null.
void writeLine(JsonWriter &json, std::optional<std::size_t> line)
{
    if (line)
        json.value(static_cast<int>(*line));
    else
        json.null();
}

// Reads everything from the model at the moment of the call, so respond() must be given the result
// of an event that is already applied.
void writeState(JsonWriter &json)
{
    const WayBackModel &m = theModel();
    json.beginObject().key("entry").value(m.entryText());
    // Without an index spokenName speaks for the entry line; with one, as in the loop below, for
    // that answer line.
    json.key("entryName").value(m.spokenName(std::nullopt));
    json.key("spokenAnswer").value(m.spokenAnswer());
    json.key("focusedLine");
    writeLine(json, m.focusedLine());
    json.key("lines").beginArray();
    for (std::size_t i = 0; i < m.lines().size(); ++i) {
        const AnswerLine &line = m.lines()[i];
        json.beginObject().key("text").value(line.text).key("marking").value(line.marking);
        json.key("spokenName").value(m.spokenName(i)).endObject();
    }
    json.endArray().endObject();
}

const char *respond(const WayBackResponse &r)
{
    JsonWriter json;
    json.beginObject().key("handled").value(r.handled).key("beep").value(r.beep).key("changed").value(r.changed);
    json.key("focusLine");
    writeLine(json, r.focusLine);
    json.key("focusEntry").value(r.focusEntry).key("announcement").value(r.announcement);
    json.key("clipboardText");
    if (r.clipboardText)
        json.value(*r.clipboardText);
    else
        json.null();
    json.key("close").value(r.close).key("chosen");
    // Null tells the page that nothing was chosen, which an empty string could not.
    if (r.chosen)
        json.value(*r.chosen);
    else
        json.null();
    json.key("state");
    writeState(json);
    return answer(json.endObject());
}

} // namespace

extern "C" {

// Each call clears the buffer and may move it, so the page has to write through the pointer just
// returned.
char *pelvora_way_back_input(size_t length)
{
    input.assign(length ? length : 1, '\0');
    return input.data();
}

size_t pelvora_way_back_output_length(void)
{
    return output.size();
}

const char *pelvora_way_back_open(size_t separatorLength)
{
    model = std::make_unique<WayBackModel>(std::string(inputText(separatorLength)));
    // No event has happened yet, so a default response carries the fresh model's state.
    return respond(WayBackResponse{});
}

// Draws only on the fixed make-up, so it neither needs nor creates a model.
const char *pelvora_way_back_makeup(void)
{
    using namespace wayBackMakeUp;
    JsonWriter json;
    json.beginObject().key("title").value(title()).key("windowObjectName").value(windowObjectName());
    json.key("labelObjectName").value(labelObjectName()).key("entryObjectName").value(entryObjectName());
    json.key("linesObjectName").value(linesObjectName()).key("labelText").value(labelText());
    json.key("entryAccessibleName").value(entryAccessibleName());
    json.key("linesAccessibleName").value(linesAccessibleName());
    json.key("clientArea");
    writeRect(json, clientArea());
    json.key("label");
    writeRect(json, labelGeometry());
    json.key("entry");
    writeRect(json, entryGeometry());
    json.key("lines");
    writeRect(json, linesGeometry());
    return answer(json.endObject());
}

const char *pelvora_way_back_edited(size_t textLength)
{
    return respond(theModel().edited(inputText(textLength)));
}

const char *pelvora_way_back_key(int key)
{
    // The position in this table is the number the page sends, so the order is part of the
    // interface: new keys go at the end.
    constexpr WayBackKey keys[] = {WayBackKey::enter, WayBackKey::escape, WayBackKey::up,  WayBackKey::down,
                                   WayBackKey::home,  WayBackKey::end,    WayBackKey::copy};
    // A number outside the table, such as 7, does not reach the model; it is answered as not
    // handled, with the state unchanged.
    if (key < 0 || key >= static_cast<int>(std::size(keys))) {
        WayBackResponse passed;
        passed.handled = false;
        return respond(passed);
    }
    return respond(theModel().keyPressed(keys[key]));
}

const char *pelvora_way_back_choose(int line)
{
    // A negative line becomes the count of lines, one past the last index: with 5 lines, -1 is
    // passed as 5. The model thus gets an index that matches no line, as it also does when the
    // page sends too large a number.
    return respond(theModel().chooseLine(line < 0 ? theModel().lines().size() : static_cast<std::size_t>(line)));
}

void pelvora_way_back_focus_moved(int line)
{
    // Here a negative line has a meaning of its own, the entry line, and is passed as an empty
    // optional.
    theModel().focusMoved(line < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(line)));
}

} // extern "C"
