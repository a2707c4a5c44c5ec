// What the program says when the application object cannot start, from what
// the toolkit said (Qt 6.4's own words, as no_display.sh meets them for real).

#include <QStringList>
#include <QTest>

#include "startup.h"

// Table-driven: each row feeds startupFailure() one set of inputs and compares the complete text,
// so a change in wording, in the order of the lines or in the final newline fails.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void failureText_data();
    void failureText();
};

void StartupTest::failureText_data()
{
    // The same message serves all rows, so the results differ only through displayNamed and the
    // warnings. The blank line in it matters to the last row, where the text before it is expected
    // and the plugin list after it is not.
    const QString fatal = QStringLiteral(
        "This application failed to start because no Qt platform plugin could be "
        "initialized. Reinstalling the application may fix this problem.\n\n"
        "Available platform plugins are: offscreen, xcb.");
    // The values of a row are matched to these columns by order and type, while failureText()
    // fetches them by name; a new column needs a value at the same place in every row.
    QTest::addColumn<bool>("displayNamed");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("fatalMessage");
    QTest::addColumn<QString>("expected");
    // The load warning comes last here and in the next row, yet neither expects it to be quoted: a
    // failed connection to the display gives one line of its own, without the toolkit's words.
    QTest::newRow("no display, plugin found: the one line as ever")
        << false
        << QStringList{QStringLiteral("could not connect to display "),
                       QStringLiteral(
                           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")}
        << fatal
        << QStringLiteral(
               "pelvora: nincs grafikus kijelző (sem DISPLAY, sem WAYLAND_DISPLAY nincs beállítva); a "
               "programot grafikus munkamenetben indítsa el.\n");
    QTest::newRow("display refused: the one line as ever")
        << true
        << QStringList{QStringLiteral("could not connect to display :901"),
                       QStringLiteral(
                           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")}
        << fatal
        << QStringLiteral(
               "pelvora: nem sikerült kapcsolódni a grafikus kijelzőhöz; a programot grafikus "
               "munkamenetben indítsa el.\n");
    // The plugin's name moves from the warning's first pair of quotes into the Hungarian sentence.
    // The second line repeats the warning without its closing part, the word "in" and the empty
    // quotes.
    QTest::newRow("missing plugin is named, with the toolkit's words, display or not")
        << true << QStringList{QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\"")} << fatal
        << QStringLiteral(
               "pelvora: nincs meg a Qt „wayland” nevű platformbővítménye, ezért nem indulhat el (a "
               "Wayland-bővítményt a qt6-wayland csomag adja; a QT_QPA_PLATFORM változó választ "
               "másikat).\npelvora: Could not find the Qt platform plugin \"wayland\"\n");
    // The order of the checks matters: taking the last warning as the reason, as the next row
    // expects, would quote the xcb line here instead of naming "nosuch".
    QTest::newRow("missing first choice wins over a later one that failed")
        << true
        << QStringList{QStringLiteral("Could not find the Qt platform plugin \"nosuch\" in \"\""),
                       QStringLiteral(
                           "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")}
        << fatal
        << QStringLiteral(
               "pelvora: nincs meg a Qt „nosuch” nevű platformbővítménye, ezért nem indulhat el (a "
               "Wayland-bővítményt a qt6-wayland csomag adja; a QT_QPA_PLATFORM változó választ "
               "másikat).\npelvora: Could not find the Qt platform plugin \"nosuch\"\n");
    // The two spaces at the end of the warning are expected to be trimmed before the newline is
    // added.
    QTest::newRow("another cause: the last warning is the reason")
        << true << QStringList{QStringLiteral("EGL not available  ")} << fatal
        << QStringLiteral("pelvora: a grafikus felület nem indult el.\npelvora: EGL not available\n");
    QTest::newRow("no warning: the fatal message's first line")
        << true << QStringList() << fatal
        << QStringLiteral(
               "pelvora: a grafikus felület nem indult el.\npelvora: This application failed to start "
               "because no Qt platform plugin could be initialized. Reinstalling the application may "
               "fix this problem.\n");
}

void StartupTest::failureText()
{
    QFETCH(bool, displayNamed);
    QFETCH(QStringList, warnings);
    QFETCH(QString, fatalMessage);
    QFETCH(QString, expected);
    QCOMPARE(startupFailure(displayNamed, warnings, fatalMessage), expected);
}

// Creates a QCoreApplication only, so this test needs neither a display nor a platform plugin
// itself.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
