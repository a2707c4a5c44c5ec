#pragma once

#include <QStringList>
#include <optional>

// The program's start-up around the application object. The options and the
// texts are the same everywhere (startup.cpp); holding the toolkit's messages
// back and ending the process on a fatal one is the platform's part
// (startup_linux.cpp), built into the window library with the others.

// Answers -h/--help and -V/--version before any display is needed: the exit
// status, or nothing when the window is to start. Every other argument is
// left to the toolkit.
std::optional<int> answerInformationOptions(int argc, char *argv[]);

// While it lives, the toolkit's messages are held back; a fatal one (the
// application object could not start) ends the process with status 1 and
// the text of startupFailure().
class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;
};

// A login without a runtime folder (a root shell, a container) gets one of
// the program's own while this lives, in the temporary folder, only its user
// may enter, removed at the end: the toolkit would otherwise make
// runtime-$USER there and leave it behind. A login with one keeps it.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;
};

// Why the application object could not start, in Hungarian: one line when
// there is no display (`displayNamed` false) or the display refused; for any
// other cause, such as a missing platform plugin, a line naming it and the
// toolkit's own reason (the platform's last warning, else the fatal message's
// first line) on a second. Each line ends in a newline.
QString startupFailure(bool displayNamed, const QStringList &warnings, const QString &fatal);
