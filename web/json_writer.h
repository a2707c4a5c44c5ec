#pragma once

#include <string>
#include <string_view>

// Just enough JSON for the page: objects, arrays, strings, numbers and
// booleans, written in order. The caller keeps the nesting right.
class JsonWriter {
public:
    JsonWriter &beginObject();
    JsonWriter &endObject();
    JsonWriter &beginArray();
    JsonWriter &endArray();
    // a member's name; the next value is its value
    JsonWriter &key(std::string_view name);
    JsonWriter &value(std::string_view text);
    JsonWriter &value(const char *text) { return value(std::string_view(text)); }
    JsonWriter &value(int number);
    JsonWriter &value(bool flag);
    JsonWriter &null();

    const std::string &text() const { return out; }

private:
    void separate();

    std::string out;
    bool first = true; // no comma before the next value
};
