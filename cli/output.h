#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

// Standard output and standard error as the decoder writes them, each
// gathered into large writes, so that a batch with bad lines in it costs no
// more system calls than one without. Where both streams go to one file (2>&1,
// one terminal), messages are gathered among the output lines and keep their
// place; where that cannot be told, standard output is flushed before each
// message. A failed write is noticed as it happens, so that the caller can
// stop.
class Output {
public:
    // With `flushEachLine`, a write that ends a line flushes it.
    Output(std::FILE *out, std::FILE *err, bool flushEachLine = false);

    // Writes to standard output; false once any write has failed.
    bool write(std::string_view text);
    // One line "pelvora-decode: TEXT" for standard error; false once any
    // write has failed.
    bool complain(std::string_view text) { return complain({text}); }
    // The same for a line in pieces, which need not be joined first.
    bool complain(std::initializer_list<std::string_view> pieces);
    // Writes out what is gathered for both streams and flushes them; false
    // once any write has failed.
    bool flush();

    // With `on`, each request's refusal goes to standard output as the line
    // that answers it, "pelvora-decode: …" as ever, so that every request
    // gets exactly one line there (--one-line).
    void setOneLinePerRequest(bool on) { oneLine = on; }
    bool oneLinePerRequest() const { return oneLine; }

    // Whether a write to either stream has failed: the run stops.
    bool failed() const { return outError != 0 || errorFailed; }
    // The errno of the first failed write to standard output, 0 when only
    // standard error failed (a message that has nowhere to go).
    int error() const { return outError; }
    // Writes the message for a failed write to standard output, straight to
    // standard error.
    void reportWriteError();

    // The message for a failed write, from its errno.
    static std::string writeErrorMessage(int error);

private:
    enum class Messages { amongOutput, gathered, afterFlush };

    bool writeGathered();
    bool writeMessages();

    std::FILE *out;
    std::FILE *err;
    bool flushEachLine;
    Messages messages;
    int outError = 0;
    bool errorFailed = false;
    bool oneLine = false;
    std::string gathered;
    std::string gatheredMessages;
};
