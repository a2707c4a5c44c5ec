#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class DecodedLines;
class Output;
struct NumberFormat;

// Where a request came from, for its message: an argument, or line `line`
// of standard input.
struct Source {
    std::size_t line = 0; // 0: an argument
    bool overlong = false;
};

// "3. sor: " for line 3 of standard input, "" for an argument: what starts a
// message about it, made without the heap, as bad lines may be many.
class LinePrefix {
public:
    explicit LinePrefix(const Source &source);
    operator std::string_view() const { return {text, length}; }

private:
    char text[32];
    std::size_t length = 0;
};

// Decodes one marking to "MARKING<TAB>value line"; false, with one message,
// if it is not a marking.
bool decodeMarking(Output &output, std::string_view marking, const Source &source, DecodedLines &lines);

// Prints the markings of one "VALUE [VOLTAGE]" request, one line per voltage
// letter that fits (with Output::oneLinePerRequest, those lines joined by
// tabs on one); false, with one message, if there are none.
bool encodeValue(Output &output, std::string_view request, const Source &source, const NumberFormat &format,
                 DecodedLines &lines);

// "3. sor: „TEXT”" or "„TEXT”", as messages name what they are about.
std::string messageSubject(std::string_view text, const Source &source);
