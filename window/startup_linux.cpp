#include "startup.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// what the toolkit said while the application object started
QStringList heldWarnings;
QtMessageHandler standardHandler = nullptr;
// the runtime folder made for this run, if one was; removed on every way out
std::string madeRuntimeFolder;

void removeRuntimeFolder()
{
    if (madeRuntimeFolder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(madeRuntimeFolder, ignored);
    madeRuntimeFolder.clear();
}

// When there is no display the toolkit would print a stack of English
// warnings and abort with a core dump. We say why once, and exit.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        if (type != QtDebugMsg)
            heldWarnings.append(message);
        return;
    }
    const bool named = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QByteArray text = startupFailure(named, heldWarnings, message).toUtf8();
    std::fputs(text.constData(), stderr);
    removeRuntimeFolder();
    // mid-construction: no destructors, no atexit handlers, no core dump
    _exit(EXIT_FAILURE);
}

} // namespace

StartupGuard::StartupGuard()
{
    heldWarnings.clear();
    standardHandler = qInstallMessageHandler(startupMessages);
}

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(standardHandler);
    heldWarnings.clear();
}

RuntimeFolder::RuntimeFolder()
{
    const char *given = std::getenv("XDG_RUNTIME_DIR");
    if (given && *given)
        return;
    const char *temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/pelvora-runtime-XXXXXX";
    // mkdtemp makes it 0700, as a runtime folder must be
    if (!mkdtemp(pattern.data()))
        return; // the toolkit then says what it can't do without one
    madeRuntimeFolder = pattern;
    setenv("XDG_RUNTIME_DIR", madeRuntimeFolder.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder()
{
    if (madeRuntimeFolder.empty())
        return;
    removeRuntimeFolder();
    unsetenv("XDG_RUNTIME_DIR");
}
