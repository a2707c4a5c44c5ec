/*
 * Handles what the program may have to print instead of showing its window.
 * answerInformationOptions scans the arguments and prints the help or the version, giving back an
 * exit status. startupFailure only builds text: it sorts the toolkit's collected warnings into a
 * missing plugin, an unreachable display or some other cause, and leaves the printing to its
 * caller.
 */
#include "startup.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char help[] =
    "Használat: pelvora [KAPCSOLÓ]\n"
    "A Pelvora kódok ablaka: az SMD elektrolitkondenzátorok négykarakteres\n"
    "jelölését fejti meg. A jelölés karaktereit sorban kell kiválasztani az\n"
    "„1.karakter” … „4.karakter” menükből; az ablak kiírja a kapacitást és a\n"
    "névleges feszültséget.\n"
    "\n"
    "  -h, --help     ez a súgó\n"
    "  -V, --version  a program változata\n"
    "\n"
    "Grafikus munkamenet kell hozzá (X11 vagy Wayland). A parancssori\n"
    "változat: pelvora-decode.\n";

// Output is buffered, so a write error such as a full disk may show only at the flush; checking it
// here turns that into exit status 1.
int print(const char *text)
{
    std::fputs(text, stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("pelvora: nem sikerült a szabványos kimenetre írni\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerInformationOptions(int argc, char *argv[])
{
    // Starts after the program name, and the first known option decides: "-V --help" prints just
    // the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
            return print(help);
        if (std::strcmp(argv[i], "-V") == 0 || std::strcmp(argv[i], "--version") == 0)
            return print("pelvora " PELVORA_VERSION "\n");
    }
    return std::nullopt;
}

QString startupFailure(bool displayNamed, const QStringList &warnings, const QString &fatal)
{
    // Group 1 is the plugin's name between the quotes, which may be empty.
    static const QRegularExpression missingPlugin(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    QRegularExpressionMatch missing;
    bool foundButFailed = false;
    for (const QString &warning : warnings) {
        // A later match replaces an earlier one, so the last missing plugin is the one reported.
        if (const auto match = missingPlugin.match(warning); match.hasMatch())
            missing = match;
        foundButFailed |= warning.contains(QLatin1String("Could not load the Qt platform plugin"));
    }
    // A missing plugin takes precedence: if one warning says a plugin was not found and another
    // that one failed to load, the two-line text below is used.
    if (!missing.hasMatch() && foundButFailed) {
        // the plugin was there and could not reach a display
        return QString::fromUtf8(displayNamed ? "pelvora: nem sikerült kapcsolódni a grafikus kijelzőhöz; a programot "
                                                "grafikus munkamenetben indítsa el.\n"
                                              : "pelvora: nincs grafikus kijelző (sem DISPLAY, sem WAYLAND_DISPLAY "
                                                "nincs beállítva); a programot grafikus munkamenetben indítsa el.\n");
    }
    // captured(0) is just the matched sentence, without the rest of the warning. The fatal message
    // serves only when no warning was collected.
    const QString reason = missing.hasMatch()    ? missing.captured(0)
                           : !warnings.isEmpty() ? warnings.last()
                                                 : fatal.section(QLatin1Char('\n'), 0, 0);
    const QString first =
        missing.hasMatch()
            ? QStringLiteral(
                  "pelvora: nincs meg a Qt „%1” nevű platformbővítménye, ezért nem indulhat el (a Wayland-"
                  "bővítményt a qt6-wayland csomag adja; a QT_QPA_PLATFORM változó választ másikat).")
                  .arg(missing.captured(1))
            : QStringLiteral("pelvora: a grafikus felület nem indult el.");
    // Trimming drops a newline the toolkit's message may end in, so the text closes with exactly
    // one.
    return first + QLatin1Char('\n') + QStringLiteral("pelvora: ") + reason.trimmed() + QLatin1Char('\n');
}
