/*
 * Appends JSON to one string, with a single flag instead of a stack deciding where commas go.
 * Opening a container or writing a key sets the flag, so what follows gets no comma; a finished
 * value or a closed container clears it.
 */
#include "json_writer.h"

void JsonWriter::separate()
{
    if (!first)
        out += ',';
    first = false;
}

JsonWriter &JsonWriter::beginObject()
{
    separate();
    out += '{';
    first = true;
    return *this;
}

JsonWriter &JsonWriter::endObject()
{
    out += '}';
    // Needed for an empty object too: the flag is still set then, and the next sibling would lack
    // its comma.
    first = false;
    return *this;
}

JsonWriter &JsonWriter::beginArray()
{
    separate();
    out += '[';
    first = true;
    return *this;
}

JsonWriter &JsonWriter::endArray()
{
    out += ']';
    first = false;
    return *this;
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    // Going through value() gives the name its comma and its escaping.
    value(name);
    out += ':';
    first = true;
    return *this;
}

// UTF-8 passes through; quotes, backslashes and controls are escaped, and
// U+2028/U+2029 too, which old JavaScript parsers take for line ends.
JsonWriter &JsonWriter::value(std::string_view text)
{
    separate();
    out += '"';
    static constexpr char hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for controls below.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xA8) {
            // The two characters are E2 80 A8 and E2 80 A9; the mask 0xFE ignores the last bit, so
            // one test finds both.
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return *this;
}

JsonWriter &JsonWriter::value(int number)
{
    separate();
    out += std::to_string(number);
    return *this;
}

JsonWriter &JsonWriter::value(bool flag)
{
    separate();
    out += flag ? "true" : "false";
    return *this;
}

JsonWriter &JsonWriter::null()
{
    separate();
    out += "null";
    return *this;
}
