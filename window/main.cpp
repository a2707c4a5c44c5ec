/*
 * Answers information options and exits, or else shows the window and runs the event loop.
 */
#include <QApplication>
#include <optional>

#include "application.h"
#include "main_window.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerInformationOptions(argc, argv))
        return *status;
    describeApplication();
    const RuntimeFolder runtimeFolder;
    // Optional, so that reset() can end it before the window is built.
    std::optional<StartupGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();

    MainWindow window;
    window.show();
    return application.exec();
}
