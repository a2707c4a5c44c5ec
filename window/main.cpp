#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "application.h"
#include "elekt.h"

namespace {

// While the application object connects to the display, the toolkit's own
// messages are held back: when there is no display it would print a stack of
// English warnings and abort with a core dump. We say it once, and exit.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    const bool named = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    std::fputs(named ? "pelvora: nem sikerült kapcsolódni a grafikus kijelzőhöz; a programot grafikus munkamenetben "
                       "indítsa el.\n"
                     : "pelvora: nincs grafikus kijelző (sem DISPLAY, sem WAYLAND_DISPLAY nincs beállítva); a "
                       "programot grafikus munkamenetben indítsa el.\n",
               stderr);
    _exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    describeApplication();
    const QtMessageHandler standard = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(standard);

    TELEKT ELEKT;
    ELEKT.show();
    return application.exec();
}
