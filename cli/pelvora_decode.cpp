#include "pelvora_decode.h"

#include <cstring>
#include <string_view>

#include "blanks.h"
#include "capacitance_request.h"
#include "decimal_separator.h"
#include "decoded_lines.h"
#include "line_reader.h"
#include "marking_syntax.h"
#include "modes.h"
#include "options.h"
#include "output.h"
#include "platform.h"
#include "quoted_text.h"

namespace {

enum ExitCode { exitOk = 0, exitInvalid = 1, exitUsage = 2, exitIo = 3 };

// Feeds every line of standard input to `handle`, until the input ends or a
// read or write fails; false if any line was refused. Input that looks like
// UTF-16 without its mark is refused whole at its first line: read as bytes,
// every line of it would be wrong.
template <typename Handler> bool eachInputLine(LineReader &reader, Output &output, Handler handle)
{
    bool allValid = true;
    while (!output.failed() && reader.next()) {
        const Source source{reader.number(), reader.overlong()};
        // told before a blank first line is passed over: "\n\0" starts UTF-16 too
        if (reader.looksLikeUnmarkedUtf16()) {
            output.complain(messageSubject(reader.line(), source) +
                            ": a bemenet UTF-16 szövegnek látszik, de nincs az elején bájtsorrendjel (BOM); "
                            "mentse UTF-8 kódolással, vagy UTF-16-ként BOM-mal");
            return false;
        }
        if (reader.line().empty() && !reader.overlong()) {
            // a caller waiting for one line per line gets an empty one
            if (output.oneLinePerRequest())
                output.write("\n");
            continue;
        }
        // what the reader could not decode, told as such rather than as a
        // character of the wrong kind
        if (reader.readsUtf16() && reader.line().find("\uFFFD") != std::string_view::npos) {
            output.complain(messageSubject(reader.line(), source) +
                            ": nem érvényes UTF-16 szöveg (magányos helyettesítő kód vagy páratlan utolsó bájt)");
            allValid = false;
            continue;
        }
        allValid &= handle(reader.line(), source);
    }
    return allValid;
}

// Whether an operand that is no marking or request names a file that can be
// read: its lines were meant, given the wrong way.
bool namesReadableFile(std::string_view operand)
{
    return !operand.empty() && isValidUtf8(operand) && platform::isReadableFile(std::string(operand));
}

std::string fileOperandMessage(std::string_view operand, bool encode)
{
    const std::string program = encode ? "pelvora-decode --encode -" : "pelvora-decode";
    return quotedText(operand) + ": ez egy fájl neve, nem " + (encode ? "kérés" : "jelölés") +
           "; a fájl sorait a bemenetről olvassa: " + program + " < FÁJL";
}

// The status of a run about to end with `status`: what is gathered is
// written first, and a write that fails makes it a write error.
int finished(Output &output, int status)
{
    if (output.flush())
        return status;
    if (output.error() != 0)
        output.reportWriteError();
    return exitIo;
}

} // namespace

int runDecoder(const std::vector<std::string> &args, std::FILE *in, std::FILE *out, std::FILE *err, bool flushEachLine)
{
    Output output(out, err, flushEachLine);
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
    case CommandLine::Action::help:
        output.write(helpText());
        return finished(output, exitOk);
    case CommandLine::Action::version:
        output.write(versionText());
        return finished(output, exitOk);
    case CommandLine::Action::usageError:
        output.complain(commandLine.error);
        output.complain("a használatot a --help írja le");
        return finished(output, exitUsage);
    case CommandLine::Action::decode:
    case CommandLine::Action::encode:
        break;
    }

    output.setOneLinePerRequest(commandLine.oneLine);
    NumberFormat format{environmentDecimalSeparator(), ""};
    // only requests need the grouping: decoding does not look the locale up twice
    if (commandLine.action == CommandLine::Action::encode)
        format.grouping = platform::environmentGroupingSeparator();
    DecodedLines lines(format.decimal);
    // a caller that waits for each answer before it writes the next request
    // gets it before the program waits in turn
    LineReader reader(in, [&output] { output.flush(); });
    bool allValid = true;
    if (commandLine.action == CommandLine::Action::encode) {
        const auto encode = [&](std::string_view text, const Source &source) {
            return encodeValue(output, text, source, format, lines);
        };
        // "-" is standard input, trimmed as every operand is
        if (commandLine.operands.size() == 1 && trimmedBlanks(commandLine.operands[0]) == "-") {
            allValid = eachInputLine(reader, output, encode);
        } else {
            std::string request;
            for (const std::string &operand : commandLine.operands)
                request += (request.empty() ? "" : " ") + operand;
            EncodeRequest parsed;
            const std::string_view trimmed = trimmedBlanks(request);
            if (commandLine.operands.size() == 1 && isValidUtf8(trimmed) &&
                parseEncodeRequest(trimmed, format, parsed) && namesReadableFile(trimmed)) {
                output.complain(fileOperandMessage(trimmed, true));
                allValid = false;
            } else {
                allValid = encode(trimmed, Source{});
            }
        }
    } else {
        const auto decode = [&](std::string_view marking, const Source &source) {
            return decodeMarking(output, marking, source, lines);
        };
        if (commandLine.operands.empty())
            allValid = eachInputLine(reader, output, decode);
        for (const std::string &operand : commandLine.operands) {
            if (output.failed() || reader.readError() != 0)
                break;
            const std::string_view marking = trimmedBlanks(operand);
            if (marking == "-") {
                allValid &= eachInputLine(reader, output, decode);
            } else if (lines.lineFor(marking).empty() && namesReadableFile(marking)) {
                output.complain(fileOperandMessage(marking, false));
                allValid = false;
            } else {
                allValid &= decode(marking, Source{});
            }
        }
    }

    if (!output.failed() && reader.readError() != 0) {
        // no request's answer: standard error's
        output.setOneLinePerRequest(false);
        output.complain(std::string("olvasási hiba a szabványos bemeneten: ") + std::strerror(reader.readError()));
        return finished(output, exitIo);
    }
    return finished(output, allValid ? exitOk : exitInvalid);
}
