// libFuzzer target for pelvora-decode: every request of the input either
// decodes (one well-formed line per marking) or is refused with one message
// line, and the exit status says which.
//
// The first byte picks the mode: markings on standard input, --encode
// requests on standard input, or markings as arguments.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blanks.h"
#include "marking_syntax.h"
#include "marking_tables.h"
#include "pelvora_decode.h"
#include "quoted_text.h"

namespace {

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        result.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

// UTF-16 after its byte-order mark as UTF-8, a lone surrogate or an odd last
// byte U+FFFD, as the reader is to make it.
std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u32string characters;
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            characters += 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else {
            characters += c >= 0xD800 && c <= 0xDFFF ? U'\uFFFD' : c;
        }
    }
    if (i < bytes.size())
        characters += U'\uFFFD';
    std::string text;
    for (const char32_t c : characters) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// How many requests the reader sees: lines (ended by LF, CRLF or a lone CR)
// that are not blank, a byte-order mark at the start aside, UTF-16 read as
// the text it is.
std::size_t requestCount(std::string_view bytes)
{
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    const std::string decoded = utf16 ? fromUtf16(bytes, bytes.starts_with("\xFE")) : std::string();
    std::string_view input = utf16 ? std::string_view(decoded) : bytes;
    if (input.starts_with("\xEF\xBB\xBF") && !utf16)
        input.remove_prefix(3);
    std::size_t count = 0;
    while (!input.empty()) {
        const std::size_t end = input.find_first_of("\r\n");
        count += !trimmedBlanks(input.substr(0, end)).empty();
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(input.substr(end).starts_with("\r\n") ? end + 2 : end + 1);
    }
    return count;
}

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// Whether `text` shows everything it holds: valid UTF-8 with no control
// character and no invisible one, as messages echo input.
bool showsAll(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLengthAt(text, i);
        if (length == 0)
            return false;
        const char32_t c = utf8CodePointAt(text, i, length);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || isInvisible(c))
            return false;
        i += length;
    }
    return true;
}

struct Captured {
    char *data = nullptr;
    std::size_t size = 0;
    std::FILE *file = open_memstream(&data, &size);
    ~Captured() { std::free(data); }
    std::string_view text()
    {
        std::fflush(file);
        return {data, size};
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 3;
    const std::string input(reinterpret_cast<const char *>(data + 1), size - 1);

    std::vector<std::string> args{"pelvora-decode"};
    if (mode == 1) {
        args.push_back("--encode");
        args.push_back("-");
    }
    if (mode == 2) {
        args.push_back("--");
        // an argument ends at its first NUL byte, as in a real argv
        for (const std::string_view arg : lines(input))
            args.emplace_back(arg.substr(0, arg.find('\0')));
        if (args.size() == 2)
            return 0; // no markings: it would read standard input
    }

    // fmemopen refuses an empty buffer; a lone newline reads the same as nothing
    const std::string stdinText = mode == 2 || input.empty() ? std::string("\n") : input;
    std::FILE *in = fmemopen(const_cast<char *>(stdinText.data()), stdinText.size(), "r");
    Captured out, err;
    const int status = runDecoder(args, in, out.file, err.file);
    std::fclose(in);

    const auto outLines = lines(out.text());
    const auto errLines = lines(err.text());
    // in arguments, "-" (blanks around it aside) stands for standard input,
    // which holds nothing then
    const std::size_t requests =
        mode == 2 ? static_cast<std::size_t>(std::count_if(
                        args.begin() + 2, args.end(), [](const std::string &arg) { return trimmedBlanks(arg) != "-"; }))
                  : requestCount(stdinText);
    require(status == 0 || status == 1, "exit status is 0 or 1");
    require((status == 0) == errLines.empty(), "status 1 exactly when something was refused");
    for (const std::string_view line : errLines)
        require(showsAll(line), "no control or invisible character reaches a message raw");
    for (const std::string_view line : errLines)
        require(line.rfind("pelvora-decode: „", 0) == 0 ||
                    (line.rfind("pelvora-decode: ", 0) == 0 && line.find(". sor: „") != std::string_view::npos),
                "a message names its request");
    for (const std::string_view line : outLines) {
        const std::size_t tab = line.find('\t');
        require(tab == 4 && line.substr(5).rfind("Érték: ", 0) == 0, "MARKING<TAB>Érték: …");
        // a475 comes out as A475: the letter as the table writes it
        require(findVoltageCode(line[0]) != nullptr, "a marking's letter as the table writes it");
    }
    // UTF-16 without its byte-order mark is refused whole, at its first line.
    // Told by the reason that ends the message: the quoted request before it
    // may hold the same words.
    if (mode != 2 && errLines.size() == 1 && outLines.empty() &&
        errLines[0].ends_with("”: a bemenet UTF-16 szövegnek látszik, de nincs az elején bájtsorrendjel (BOM); "
                              "mentse UTF-8 kódolással, vagy UTF-16-ként BOM-mal")) {
        require(errLines[0].rfind("pelvora-decode: 1. sor: „", 0) == 0, "UTF-16 is told at the first line");
    } else if (mode == 1) {
        require(errLines.size() <= requests, "at most one message a request");
        require(outLines.size() + errLines.size() >= requests, "every request answered");
    } else {
        require(outLines.size() + errLines.size() == requests, "one line for every marking");
    }
    std::fclose(out.file);
    std::fclose(err.file);
    return 0;
}
