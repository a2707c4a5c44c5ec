#include "pelvora_decode.h"

#include <cstring>
#include <string_view>

#include "decimal_separator.h"
#include "decoded_lines.h"
#include "encode_request.h"
#include "line_reader.h"
#include "modes.h"
#include "options.h"
#include "output.h"
#include "platform.h"
#include "text_safety.h"

namespace {

enum ExitCode { exitOk = 0, exitInvalid = 1, exitUsage = 2, exitIo = 3 };

// Feeds every line of standard input to `handle`, until the input ends or a
// read or write fails; false if any line was refused.
template <typename Handler> bool eachInputLine(LineReader &reader, Output &output, Handler handle)
{
    bool allValid = true;
    while (!output.failed() && reader.next()) {
        if (reader.line().empty() && !reader.overlong())
            continue;
        allValid &= handle(reader.line(), Source{reader.number(), reader.overlong()});
    }
    return allValid;
}

int writeText(Output &output, const std::string &text)
{
    if (output.write(text) && output.flush())
        return exitOk;
    output.complain(Output::writeErrorMessage(output.error()));
    return exitIo;
}

} // namespace

int runDecoder(const std::vector<std::string> &args, std::FILE *in, std::FILE *out, std::FILE *err, bool flushEachLine)
{
    Output output(out, err, flushEachLine);
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
    case CommandLine::Action::help:
        return writeText(output, helpText());
    case CommandLine::Action::version:
        return writeText(output, versionText());
    case CommandLine::Action::usageError:
        output.complain(commandLine.error);
        output.complain("a használatot a --help írja le");
        return exitUsage;
    case CommandLine::Action::decode:
    case CommandLine::Action::encode:
        break;
    }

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
            allValid = encode(trimmedBlanks(request), Source{});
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
            allValid &= trimmedBlanks(operand) == "-" ? eachInputLine(reader, output, decode)
                                                      : decode(trimmedBlanks(operand), Source{});
        }
    }

    if (!output.failed())
        output.flush();
    if (output.failed()) {
        output.complain(Output::writeErrorMessage(output.error()));
        return exitIo;
    }
    if (reader.readError() != 0) {
        output.complain(std::string("olvasási hiba a szabványos bemeneten: ") + std::strerror(reader.readError()));
        return exitIo;
    }
    return allValid ? exitOk : exitInvalid;
}
