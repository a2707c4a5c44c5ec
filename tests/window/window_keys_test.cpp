// The keyboard, the clipboard and what a screen reader is given: typing is a
// shortcut into the same menu items, so it must leave the window exactly as
// picking does, and every key it does not take must leave it as it was.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "chart_content.h"
#include "code_entry.h"
#include "main_window.h"
#include "marking_tables.h"
#include "window_fixture.h"

namespace {

// Everything a person (or a screen reader) can tell about the window's state.
struct Shown {
    // The spoken names are kept beside the visible texts because rejectedKeysChangeNothing tells a
    // refusal by a change in codeName or lineName.
    QString code, line, codeName, lineName, menus;

    // Compares member by member, so a field added here joins each comparison by itself; toString
    // below has to be extended by hand.
    bool operator==(const Shown &) const = default;
};

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Shown. The string it returns is allocated on the heap and freed by QtTest.
char *toString(const Shown &s)
{
    // The arguments go into one arg() call, which fills the places in a single pass; a percent
    // sign inside a caption is then not taken for another place.
    return QTest::toString(
        QStringLiteral("[%1|%2|%3|%4|menus %5]").arg(s.code, s.line, s.codeName, s.lineName, s.menus));
}

// The strings are copied out, so a snapshot taken before a key stays as it was while the window
// changes.
Shown shown(MainWindow &window)
{
    Shown s;
    const QLabel *code = codeBox(window);
    const QLabel *line = valueLine(window);
    s.code = code->text();
    s.line = line->text();
    s.codeName = spokenName(code);
    s.lineName = spokenName(line);
    s.menus = enabledMenus(window);
    return s;
}

// Sends a key as the keyboard would: to the focused control, else the window.
void press(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Looked up anew at each call, because an entry moves the focus: after a fourth character it
    // is on the value line. focusWidget() is null while no window of the application is active,
    // and then the window itself gets the key.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}

// Takes ASCII letters and digits only, since the key is worked out by distance: '7' gives Key_0 +
// 7, and 'e' gives Key_A + 4, which is Key_E, without Shift and with the text "e". The text keeps
// the case, which the key code alone does not tell.
void typeText(MainWindow &window, QChar c)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    const Qt::Key key =
        c.isDigit() ? Qt::Key(Qt::Key_0 + (c.unicode() - u'0')) : Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
    QKeyEvent down(QEvent::KeyPress, key, shift, QString(c));
    QKeyEvent up(QEvent::KeyRelease, key, shift, QString(c));
    // sendEvent delivers before it returns, so events on the stack will do. The release goes to
    // the same widget as the press, even if the press has moved the focus.
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

void typeString(MainWindow &window, const QString &text)
{
    // One call per character, so that each goes to whatever has the focus by then.
    for (const QChar c : text)
        typeText(window, c);
}

} // namespace

// QtTest runs the private slots in the order declared here, pairs each test with the _data slot of
// the same name, and calls init() and cleanup() around every row. Rows therefore share no window,
// and a test may assume an empty code at its start.
class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void letterCase_data();
    void letterCase();
    void keypadDigits();
    void rejectedKeysChangeNothing_data();
    void rejectedKeysChangeNothing();
    void backspaceInEveryStage_data();
    void backspaceInEveryStage();
    void paste_data();
    void paste();
    void copy_data();
    void copy();
    void copyTakesTheSelectionOfAReadableControl();
    void menuKeysRuleWhileAMenuIsOpen();
    void readmeTableOfTheFirstMenusKeys();

    void focusOrderAndRoles();
    void menusSayWhatTheyAreAsTheyOpen();
    void menuKeysOfGnomeAndWindows();
    void arrowsGoBetweenOpenMenus();
    void focusGoesToWhatChanged();
    void readingWithTheCaret();

private:
    // Stands outside the slots section, where QtTest looks for its test functions.
    void activeWindow(MainWindow &w);

    // Holds a window only between init() and cleanup().
    std::unique_ptr<MainWindow> window;
};

void WindowKeysTest::initTestCase()
{
    // The expected texts are Hungarian, so the locale is set before init() builds the first
    // window. QTEST_MAIN has already made the application by now, so the setting reaches only what
    // reads the environment later.
    qputenv("LC_ALL", "hu_HU.UTF-8");
}

void WindowKeysTest::activeWindow(MainWindow &w)
{
    // Shown first, then activated and waited for: without an active window there is no focus
    // widget, and several tests send events straight to QApplication::focusWidget().
    w.show();
    w.activateWindow();
    // A failure here returns from this helper alone, not from its caller; init() has nothing left
    // to do after the call.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void WindowKeysTest::init()
{
    // The window is new for each row, but the clipboard belongs to the application and carries
    // over from one row to the next.
    window = std::make_unique<MainWindow>();
    activeWindow(*window);
}

void WindowKeysTest::cleanup()
{
    // Called after a failed row too, so a menu or a half-typed code left by it goes with its
    // window.
    window.reset();
}

void WindowKeysTest::letterCase_data()
{
    QTest::addColumn<QString>("text");
    // Modifiers pass through the table as int and are cast back in the test.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("code");
    QTest::newRow("Shift+A is the 10V row") << "A" << int(Qt::ShiftModifier) << "A";
    // E is the letter whose case matters: the capital is 25V, while the small e is a code of its
    // own at 2,5V. The h and v rows show other letters being raised to capitals.
    QTest::newRow("Shift+E is 25V") << "E" << int(Qt::ShiftModifier) << "E";
    // Caps Lock gives a capital text with no Shift modifier, so the case has to come from the
    // event's text and not from its modifiers.
    QTest::newRow("E under Caps Lock is 25V") << "E" << 0 << "E";
    QTest::newRow("h is the 50V row") << "h" << 0 << "H";
    QTest::newRow("v is the 35V row") << "v" << 0 << "V";
}

void WindowKeysTest::letterCase()
{
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, code);
    // The key code is the same for both cases: "h" gives Key_A + 7, Key_H, and only the text tells
    // h from H.
    QKeyEvent down(QEvent::KeyPress, Qt::Key(Qt::Key_A + (text[0].toUpper().unicode() - u'A')),
                   Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(QApplication::focusWidget(), &down);
    QCOMPARE(codeBox(*window)->text(), code);
    // One letter entered leaves the second character's menu as the one listed, so the letter has
    // been taken exactly once.
    QCOMPARE(shown(*window).menus, QStringLiteral("2"));
}

void WindowKeysTest::keypadDigits()
{
    // The letter has to come first, as a digit cannot start a code.
    typeText(*window, u'C');
    // The first pair is written out so that the list's element type can be deduced; the braced
    // ones after it take that type.
    for (const auto &[key, text] : {std::pair{Qt::Key_2, "2"}, {Qt::Key_2, "2"}, {Qt::Key_3, "3"}}) {
        // Keypad digits arrive with KeypadModifier set. The entry must not take that for a chord,
        // as it does Ctrl.
        QKeyEvent down(QEvent::KeyPress, key, Qt::KeypadModifier, QLatin1String(text));
        QApplication::sendEvent(QApplication::focusWidget(), &down);
    }
    QCOMPARE(shown(*window).line, QStringLiteral("Érték: 220,00 uF  16V"));
}

// What each refusal says is the scenario table's; here a refused key leaves
// the window, its menus' keys and the clipboard as they were.
void WindowKeysTest::rejectedKeysChangeNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const int none = 0;
    QTest::newRow("b is no voltage letter") << "" << int(Qt::Key_B) << none << "b";
    // A full code leaves the focus on the value line, so this refusal is met there and not in the
    // code box.
    QTest::newRow("any letter after the fourth") << "A475" << int(Qt::Key_A) << none << "A";
    // With Ctrl held, the A key carries the control character 1 as its text instead of a letter,
    // and the row sends the same.
    QTest::newRow("Ctrl+a is not typing") << "" << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01";
}

void WindowKeysTest::rejectedKeysChangeNothing()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    pick(*window, before);
    QApplication::processEvents(); // the focus where the pick sends it
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    // The captions with their access keys are compared apart from the snapshot, which holds only
    // which menus are enabled.
    const QString keys = markedCaptions(window->menuBar()->actions());
    const Shown was = shown(*window);
    // The key goes in twice. keyClick also offers it to the shortcuts, as a real key press would
    // be; the event after it goes straight to the focused widget with exactly the row's text.
    // Neither may change anything.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QKeyEvent down(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(QApplication::focusWidget(), &down);
    QApplication::processEvents();
    // a refusal is said once where the focus is; a chord is not the window's
    const Shown refused = shown(*window);
    // True on both sides for a plain key, where one of the names has to change, and false on both
    // for the Ctrl row, where neither may.
    QCOMPARE(refused.codeName != was.codeName || refused.lineName != was.lineName, modifiers == 0);
    press(*window, Qt::Key_Shift); // the next key, which does nothing: said no more
    QCOMPARE(shown(*window), was);
    QCOMPARE(markedCaptions(window->menuBar()->actions()), keys);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
    // A refused letter must not have opened a menu by its access key either.
    QVERIFY(!QApplication::activePopupWidget());
}

void WindowKeysTest::backspaceInEveryStage_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("after the first digit") << "E4"
                                           << "E";
    QTest::newRow("after the second digit") << "e47"
                                            << "e4";
}

// Backspace leaves the window as if the shorter code had been picked.
void WindowKeysTest::backspaceInEveryStage()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    typeString(*window, before);
    QCOMPARE(shown(*window).code, before);
    press(*window, Qt::Key_Backspace);
    // A second window brought to the same code by picking is the yardstick, so the expected
    // captions and spoken names need not be written out here.
    MainWindow reference;
    reference.show();
    pick(reference, after);
    Shown expected = shown(reference);
    QCOMPARE(shown(*window), expected);
    // and the entry goes on from there
    typeString(*window, before.mid(after.size()));
    QCOMPARE(shown(*window).code, before);
}

// Each paste key, taken and refused; what a paste makes of its text is the
// scenario table's.
void WindowKeysTest::paste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // what the code box holds afterwards
    QTest::addColumn<QString>("line");
    // The code typed before each paste. Where the code column holds it, the paste was refused;
    // three characters have no value yet, so the line stays empty.
    const QString kept = QStringLiteral("H12");
    QTest::newRow("a marking") << "A475"
                               << "A475"
                               << "Érték: 4,70 uF  10V";
    // The small e has to stay small, because E is another voltage.
    QTest::newRow("the letter alone") << "e"
                                      << "e"
                                      << "";
    // The text is taken whole or not at all: the good start "A4" does not get in either.
    QTest::newRow("not a digit") << "A4x5" << kept << "";
    QTest::newRow("empty") << "" << kept << "";
}

void WindowKeysTest::paste()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, line);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}}) {
        // Clears what the first paste key left; without it the second pass would type H12 after
        // "A475".
        press(*window, Qt::Key_Escape);
        typeString(*window, QStringLiteral("H12"));
        QApplication::clipboard()->setText(text);
        press(*window, key, modifiers);
        press(*window, Qt::Key_Shift); // a refusal said once is said no more
        MainWindow reference;
        reference.show();
        // For a refused paste this picks H12, so the window must look as if no paste had been
        // tried.
        pick(reference, code);
        QCOMPARE(shown(*window), shown(reference));
        QCOMPARE(shown(*window).line, line);
    }
}

void WindowKeysTest::copy_data()
{
    QTest::addColumn<QString>("marking");
    QTest::addColumn<QString>("clipboard");
    // The clipboard gets the code, a tab and the value line.
    QTest::newRow("done") << "A475"
                          << "A475\tÉrték: 4,70 uF  10V";
    QTest::newRow("three characters copy nothing") << "A47"
                                                   << "unchanged";
}

void WindowKeysTest::copy()
{
    QFETCH(QString, marking);
    QFETCH(QString, clipboard);
    typeString(*window, marking);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier}}) {
        // Set again for each key, otherwise the second would pass on what the first had copied.
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        const Shown was = shown(*window);
        press(*window, key, modifiers);
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        press(*window, Qt::Key_Shift); // a refusal said once is said no more
        QCOMPARE(shown(*window), was);
    }
}

void WindowKeysTest::copyTakesTheSelectionOfAReadableControl()
{
    typeString(*window, QStringLiteral("A475"));
    QLabel *line = valueLine(*window);
    QVERIFY(line->textInteractionFlags() & Qt::TextSelectableByMouse);
    line->setFocus();
    // "Érték: " is seven characters long, so the number starts at index 7 and its four characters
    // are "4,70".
    line->setSelection(7, 4);
    QCOMPARE(line->selectedText(), QStringLiteral("4,70"));
    press(*window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4,70"));
    QCOMPARE(spokenName(line), QStringLiteral("Kimásolva a kijelölés."));
    // A length of zero drops the selection, and Ctrl+C goes back to copying the code and the value
    // line together.
    line->setSelection(0, 0);
    press(*window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A475\tÉrték: 4,70 uF  10V"));
    // the chart's lines too, selected with the caret
    auto *chart = child<QWidget>(*window, names::chart);
    chart->setFocus();
    // From the start of the chart, Shift+Down selects up to the start of the second line, so the
    // first line's newline is copied with it.
    press(*window, Qt::Key_Down, Qt::ShiftModifier);
    press(*window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(chartLines()[0]) + u'\n');
}

// With a menu open its own keys rule: Backspace and Escape do not reach the code.
void WindowKeysTest::menuKeysRuleWhileAMenuIsOpen()
{
    typeString(*window, QStringLiteral("A4"));
    const Shown was = shown(*window);
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget *menu = QApplication::activePopupWidget();
    QTest::keyClick(menu, Qt::Key_Backspace);
    // Had this digit reached the entry, the code would now be "A47".
    QTest::keyClick(menu, Qt::Key_7);
    QCOMPARE(shown(*window), was);
    // In the window itself Escape clears the code; here it may only close the menu.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(shown(*window), was);
}

// The README tells a user, in each of its languages, which key picks which
// row of the open "1.karakter" menu, and that the key decides, not the case.
// Each row of those tables must be what the menu does.
void WindowKeysTest::readmeTableOfTheFirstMenusKeys()
{
    QFile file(QStringLiteral(PELVORA_SOURCE_DIR "/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());
    // Captures the letter, the volts and the key. The multiline option lets the anchors match at
    // each line of the README. A row that does not fit is passed over here, and the count of
    // letters at the end of the test catches it.
    const QRegularExpression row(QStringLiteral("^\\| (\\S) \\| ([0-9,]+) V \\| (\\S) \\|$"),
                                 QRegularExpression::MultilineOption);
    QString letters;
    for (auto it = row.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QChar letter = m.captured(1)[0], key = m.captured(3)[0];
        letters += letter;
        // Null for a letter that is no voltage code, which the check below turns into a failure
        // naming the README row.
        const TVoltageCode *code = findVoltageCode(static_cast<char>(letter.unicode()));
        QVERIFY2(code, qPrintable(m.captured(0)));
        // The table's text has a space in front and none before the V: for 2,5 it is " 2,5V".
        QCOMPARE(QString::fromUtf8(code->voltageText.data(), code->voltageText.size()), u' ' + m.captured(2) + u'V');
        // a letter key with Shift and without, a digit as it is
        for (const QChar typed : {key.toLower(), key.toUpper()}) {
            // Empties the code left by the row before, since the first menu opens only while its
            // character is still to come.
            QTest::keyClick(window.get(), Qt::Key_Escape);
            QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            const Qt::Key qtKey = typed.isDigit() ? Qt::Key(Qt::Key_0 + (typed.unicode() - u'0'))
                                                  : Qt::Key(Qt::Key_A + (typed.toUpper().unicode() - u'A'));
            QKeyEvent down(QEvent::KeyPress, qtKey, typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
                           QString(typed));
            QApplication::sendEvent(QApplication::activePopupWidget(), &down);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // Both cases of the key must give the row's own letter, so here Shift does not choose
            // between e and E as it does in plain typing.
            QVERIFY2(codeBox(*window)->text() == QChar(code->letter), qPrintable(m.captured(0)));
        }
    }
    QString rows;
    for (const TVoltageCode &code : VoltageCodes)
        rows += QChar(code.letter);
    QCOMPARE(letters, rows + rows); // every row, in menu order, once per language
}

void WindowKeysTest::focusOrderAndRoles()
{
    QLabel *code = codeBox(*window);
    QLabel *line = valueLine(*window);
    auto *chart = child<QWidget>(*window, names::chart);
    QTRY_COMPARE(QApplication::focusWidget(), code);
    // The casts give the list one element type, as QLabel pointers and QWidget pointers would not
    // be deduced together. The last step shows that Tab goes round.
    for (QWidget *next : {static_cast<QWidget *>(line), chart, static_cast<QWidget *>(code)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // read through as text, with no role word said at every step
    for (QWidget *control : {static_cast<QWidget *>(code), static_cast<QWidget *>(line), chart}) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Client);
        QVERIFY(spoken->state().focusable);
        QVERIFY(spoken->state().readOnly);
        QVERIFY(spoken->textInterface());
    }
    QCOMPARE(spokenName(chart), QStringLiteral("Magyarázó táblázat"));
    QCOMPARE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description),
             QStringLiteral("Soronként olvasható, fel és le nyíllal."));
    QAccessibleTextInterface *lines = QAccessible::queryAccessibleInterface(chart)->textInterface();
    QStringList expected;
    for (const std::string &l : chartLines())
        expected.append(QString::fromStdString(l));
    QCOMPARE(lines->text(0, lines->characterCount()), expected.join(u'\n'));
    // each line's characters in the model's band for it
    for (int line = 0, offset = 0; line < expected.size(); offset += int(expected[line++].size()) + 1) {
        // The offset is where this line starts in the joined text: it grows by each line's length
        // plus one for its newline, so after a first line of 10 characters the second starts at
        // 11.
        const PixelRect band = makeUp::chartLineBand(std::size_t(line), std::size_t(expected.size()));
        const QRect shown = lines->characterRect(offset);
        // characterRect answers in screen coordinates, while the band is in the chart's own.
        QCOMPARE(shown.top(), chart->mapToGlobal(QPoint(0, band.y)).y());
        QCOMPARE(shown.height(), band.height);
    }
    // each popup is named for its menu's title
    const std::pair<QString, const char *> menus[] = {{names::mainMenu, "MENÜ"},
                                                      {names::characterMenu(1), "1.karakter"},
                                                      {names::characterMenu(2), "2.karakter"},
                                                      {names::characterMenu(3), "3.karakter"},
                                                      {names::characterMenu(4), "4.karakter"}};
    for (const auto &[name, title] : menus) {
        QMenu *menu = child<QMenu>(*window, name);
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name), QString::fromUtf8(title));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->role(), QAccessible::PopupMenu);
    }
}

// A screen reader hears which menu opened, and each item in words, with the
// key that picks it there; the captions stay as drawn.
void WindowKeysTest::menusSayWhatTheyAreAsTheyOpen()
{
    const auto item = [](QMenu *menu, int index) { return QAccessible::queryAccessibleInterface(menu)->child(index); };
    const auto keysOf = [](QAccessibleInterface *accessible) {
        QAccessibleActionInterface *actions = accessible->actionInterface();
        // value(0) gives an empty name where there is no action, instead of reading past the end
        // of the list.
        return actions->keyBindingsForAction(actions->actionNames().value(0)).join(u' ');
    };
    QMenu *voltages = characterMenu(*window, 1);
    QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), voltages);
    // Waited for apart from the popup, because the name read next depends on which item is the
    // active one.
    QTRY_COMPARE(voltages->activeAction(), voltages->actions().value(0));
    QCOMPARE(item(voltages, 0)->text(QAccessible::Name), QStringLiteral("1. karakter menü, kis e, 2,5 volt"));
    QCOMPARE(voltages->actions().value(0)->text(), QStringLiteral("&e   /2,5V/"));
    QCOMPARE(keysOf(item(voltages, 0)), QStringLiteral("E"));
    QCOMPARE(keysOf(item(voltages, 6)), QStringLiteral("2"));
    // Away and back again: the menu's title is spoken before an item only as the menu opens, so on
    // the way back item 0 has lost it.
    QTest::keyClick(voltages, Qt::Key_Down);
    QCOMPARE(item(voltages, 1)->text(QAccessible::Name), QStringLiteral("G, 4 volt"));
    QTest::keyClick(voltages, Qt::Key_Up);
    QCOMPARE(item(voltages, 0)->text(QAccessible::Name), QStringLiteral("kis e, 2,5 volt"));
    // the bar's titles: what each menu is, Alt with its key
    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(voltages->menuAction());
    QCOMPARE(title->text(QAccessible::Name), QStringLiteral("1. karakter menü"));
    QCOMPARE(keysOf(title), QStringLiteral("Alt+1"));
    QTest::keyClick(voltages, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // the next menu opening on the same item says its menu again
    QMenu *main = child<QMenu>(*window, names::mainMenu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), main);
    QTRY_COMPARE(main->activeAction(), main->actions().value(0));
    QCOMPARE(item(main, 0)->text(QAccessible::Name), QStringLiteral("Menü, Törlés"));
    QTest::keyClick(main, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// F10 opens the first menu on its first item; Shift+F10 and the Menu key
// open the focused control's context menu: copy, and select all.
void WindowKeysTest::menuKeysOfGnomeAndWindows()
{
    typeString(*window, QStringLiteral("A475"));
    QLabel *line = valueLine(*window);
    // press() sends to the focus, and the context menu belongs to the control that has it, so the
    // focus must have arrived first.
    QTRY_COMPARE(QApplication::focusWidget(), line);
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        press(*window, key, modifiers);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *context = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(context);
        QCOMPARE(context->actions().size(), 2);
        QTRY_COMPARE(context->activeAction(), context->actions().value(0));
        // A menu still open would satisfy the next pass's wait before its key had done anything.
        context->hide();
    }
    // select all, then copy: the value line's whole text
    press(*window, Qt::Key_Menu);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *context = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // trigger() runs the action without a click, so the menu stays open until it is hidden.
    context->actions().value(1)->trigger();
    context->hide();
    QCOMPARE(line->selectedText(), QStringLiteral("Érték: 4,70 uF  10V"));
    QCOMPARE(spokenName(line), QStringLiteral("Az összes kijelölve."));
    press(*window, Qt::Key_Menu);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    qobject_cast<QMenu *>(QApplication::activePopupWidget())->actions().value(0)->trigger();
    // With a selection, copy takes just that, without the code and the tab.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Érték: 4,70 uF  10V"));
    QApplication::activePopupWidget()->hide();
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QMenu *main = child<QMenu>(*window, names::mainMenu);
    press(*window, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), main);
    QTRY_COMPARE(main->activeAction(), main->actions().value(0));
    QTest::keyClick(main, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Left and Right in an open menu open the next enabled one, round the bar.
void WindowKeysTest::arrowsGoBetweenOpenMenus()
{
    // With one letter in, the main menu and the second character's are the two that the arrows can
    // reach, so each press goes to the other one, whichever its direction.
    typeString(*window, QStringLiteral("A"));
    QMenu *main = child<QMenu>(*window, names::mainMenu);
    QMenu *second = characterMenu(*window, 2);
    press(*window, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), main);
    for (const auto &[key, opens] : {std::pair{Qt::Key_Right, second},
                                     {Qt::Key_Right, main},
                                     {Qt::Key_Left, second},
                                     {Qt::Key_Left, main},
                                     {Qt::Key_Left, second}}) {
        QTest::keyClick(QApplication::activePopupWidget(), key);
        QTRY_COMPARE(QApplication::activePopupWidget(), opens);
        QTRY_COMPARE(opens->activeAction(), opens->actions().value(0));
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// When the menu has closed, the focus is on the control that changed.
void WindowKeysTest::focusGoesToWhatChanged()
{
    QLabel *code = codeBox(*window);
    QLabel *line = valueLine(*window);
    auto *chart = child<QWidget>(*window, names::chart);
    const struct {
        QString item;
        QWidget *focus;
    } steps[] = {{names::item(1, u'A'), code},
                 {names::item(2, u'4'), code},
                 {names::item(3, u'7'), code},
                 {names::item(4, u'5'), line},
                 {names::clearItem, code}};
    for (const auto &step : steps) {
        // The focus is moved to the chart first, so that finding it on the code box means the step
        // has put it there.
        chart->setFocus();
        trigger(*window, step.item);
        QTRY_COMPARE(QApplication::focusWidget(), step.focus);
    }
}

// The value line and the chart are read with a caret of their own: by
// character, word and line, Shift selecting what Ctrl+C then copies; a new
// text puts the caret back at its start.
void WindowKeysTest::readingWithTheCaret()
{
    typeString(*window, QStringLiteral("A475"));
    QLabel *line = valueLine(*window);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(line)->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Érték: 4,70 uF  10V"));
    const Qt::KeyboardModifiers none, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    // Each step starts from the caret and selection the one before it left, so their order
    // matters. In the text "4,70" starts at 7, "uF" at 12 and "10V" at 16, and the end is 19;
    // Ctrl+Shift+Left from 18 goes back to 16 and selects "10".
    const struct {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int caret;
        const char *selected;
    } steps[] = {
        {"a character right", Qt::Key_Right, none, 1, ""},
        {"to the next word's start, the colon with the word before", Qt::Key_Right, ctrl, 7, ""},
        {"4,70 is one word", Qt::Key_Right, ctrl, 12, ""},
        {"Shift selects", Qt::Key_Right, ctrl | shift, 16, "uF  "},
        {"after the last word, the text's end", Qt::Key_Right, ctrl, 19, ""},
        {"Home ends the selection", Qt::Key_Home, none, 0, ""},
        {"Shift+End selects the line", Qt::Key_End, shift, 19, "Érték: 4,70 uF  10V"},
        {"Left ends it again", Qt::Key_Left, none, 18, ""},
        {"back to the word's start", Qt::Key_Left, ctrl | shift, 16, "10"},
    };
    for (const auto &step : steps) {
        press(*window, step.key, step.modifiers);
        // QVERIFY2 is used so that a failure names the step it happened in.
        QVERIFY2(text->cursorPosition() == step.caret, step.what);
        QVERIFY2(line->selectedText() == QString::fromUtf8(step.selected), step.what);
        QVERIFY2(text->selectionCount() == (*step.selected ? 1 : 0), step.what);
    }
    press(*window, Qt::Key_C, ctrl);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10"));
    // Takes the code back to A47 and then completes it again. The value line ends with the same
    // text as before, yet the caret and selection must have been reset.
    press(*window, Qt::Key_Backspace);
    typeString(*window, QStringLiteral("5"));
    QCOMPARE(text->cursorPosition(), 0);
    QCOMPARE(text->selectionCount(), 0);

    // the chart by line, as the model moves its reading position
    auto *chart = child<QWidget>(*window, names::chart);
    chart->setFocus();
    QAccessibleTextInterface *lines = QAccessible::queryAccessibleInterface(chart)->textInterface();
    const std::vector<std::string> expected = chartLines();
    // Reads the line under the caret as a screen reader would ask for it; trimmed, as the text of
    // a line may carry its newline.
    const auto lineAtCaret = [&] {
        int start = 0, end = 0;
        return lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
    };
    // These follow on from each other too, starting on the first line. End and Home go to the
    // chart's last and first line, not to the ends of the current one.
    const struct {
        Qt::Key key;
        std::size_t line;
    } moves[] = {{Qt::Key_Down, 1},
                 {Qt::Key_Down, 2},
                 {Qt::Key_End, expected.size() - 1},
                 {Qt::Key_Up, expected.size() - 2},
                 {Qt::Key_PageUp, 0},
                 {Qt::Key_PageDown, expected.size() - 1},
                 {Qt::Key_Home, 0}};
    for (const auto &move : moves) {
        press(*window, move.key);
        QCOMPARE(lineAtCaret(), QString::fromStdString(expected[move.line]));
        QCOMPARE(lines->selectionCount(), 0);
    }
}

// Makes the QApplication that the widgets need and runs the slots. The .moc is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
