#include "startup.h"

#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// what the toolkit said while the application object started
QStringList heldWarnings;
QtMessageHandler standardHandler = nullptr;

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
