/*
 * Checks a real MainWindow from the outside: its layout, fonts, menus, badge, spoken names and the
 * decimal separator in its value line. A new window is built under a Hungarian locale before each
 * test or data row and destroyed after it, so an entered code never carries over. Characters go in
 * through menu triggers, or through key presses and clicks where opening a menu is itself under
 * test, and the results are read back from the labels and the enabled menus. The private bus and
 * the process environment outlive the single window: the bus is started once before the first
 * window, and the setup puts the locale variable back each time.
 */
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "badge.h"
#include "code_entry.h"
#include "main_window.h"
#include "marking_tables.h"
#include "separator_watch.h"
#include "value_line.h"
#include "window_fixture.h"

namespace {

// The menu's own text without its access-key marker.
QString plain(const QString &text)
{
    // An ampersand is dropped and the character after it is copied unseen, so "&Clear" gives
    // "Clear" and "a && b" gives "a & b". An ampersand at the very end has nothing to mark and is
    // kept.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here, and a slot ending in _data
// supplies the rows for the slot of the same name without that ending. The helpers below the slots
// are not run as tests because they are not slots.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowProperties();
    void controls_data();
    void controls();
    void oneInstalledFamily();
    void longestValueLineFits();
    void menuItems();
    void startState();
    void roadOfA475();
    void clearInEveryStage_data();
    void clearInEveryStage();
    void accessKeyTable();
    void accessKeysChooseTheRowNotTheCaption_data();
    void accessKeysChooseTheRowNotTheCaption();
    void disabledMenusDoNotOpen();
    void staleItemsAreIgnored_data();
    void staleItemsAreIgnored();
    void badgePixels();
    void codeBoxOnTheBadge();
    void badgeIgnoresLaterColourChanges();
    void accessibleNames();
    void localeChangeEventChangesTheNextLine();
    void systemLocaleSignalChangesTheNextLine();
    void exitClosesTheWindow();

private:
    // The leading :: is needed: inside the class the plain name finds this member and hides the
    // fixture's function, which takes the window as an extra argument. The same holds for trigger
    // and enabledMenus.
    template <typename T> T *child(const QString &name) { return ::child<T>(*window, name); }
    void trigger(const QString &name) { ::trigger(*window, name); }
    void enter(const QString &marking) { pick(*window, marking); }
    // The numbers of the character menus that are open to the user, as text: "1" at the start, "2"
    // after the letter, and an empty string once all four characters are in.
    QString enabledMenus() { return ::enabledMenus(*window); }
    QLabel *label(const QString &name) { return child<QLabel>(name); }

    // Empty between tests, since cleanup resets it. The window is therefore already gone when the
    // members are destroyed and the bus goes down.
    std::unique_ptr<MainWindow> window;
    PrivateSystemBus bus;
};

void WindowTest::initTestCase()
{
    // This runs once, ahead of the first init, so the bus is up before any window looks for it.
    QVERIFY(bus.start());
}

void WindowTest::init()
{
    // Set before the window is built, because a window does not notice a later change of the
    // variable by itself. It also undoes what the two locale tests at the end leave behind, and
    // LC_ALL outranks any LANG they set.
    qputenv("LC_ALL", "hu_HU.UTF-8");
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowTest::cleanup()
{
    // Qt Test calls this after a failed test as well, where a QVERIFY has returned early, so the
    // next row still starts without an old window.
    window.reset();
}

void WindowTest::windowProperties()
{
    QCOMPARE(window->objectName(), names::window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Pelvora kódok"));
    QCOMPARE(window->centralWidget()->size(), QSize(346, 422));
    // The central area begins right below the menu bar, so the layout numbers in these tests count
    // from there and not from the top of the window.
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY2(window->maximumSize().width() > 346, "the frame is sizeable");
    QCOMPARE(window->font().pixelSize(), 11);
    // all five menus fit on the bar: none is pushed into an overflow button
    const QRect last = window->menuBar()->actionGeometry(characterMenu(*window, 4)->menuAction());
    // QRect::right() is the last column inside the rectangle, x + width - 1, so "less than the
    // bar's width" means that the whole title is on the bar.
    QVERIFY2(last.isValid() && last.right() < window->menuBar()->width(), "4.karakter is on the bar");
    // The area takes the button colour as its background, the same colour the badge has around its
    // body, so the badge's edge does not show.
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
    const QRect available = window->screen()->availableGeometry();
    // centred before the frame's size is known: off by at most the frame's margins
    const QPoint offCentre = window->geometry().center() - available.center();
    // The Manhattan length adds the two distances: 3 across and 5 down pass with 8, 4 across and 5
    // down fail with 9.
    QVERIFY2(offCentre.manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void WindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The rectangles fit together, so moving one may mean moving others. The value line ends at 8
    // + 337 = 345, inside the width of 346. The code box at 142,21 lies 46,13 into the badge at
    // 96,8. The chart ends at 104 + 300 = 404, where the credit line starts.
    QTest::newRow("value line") << names::valueLine << QRect(8, 72, 337, 25) << 16 << true << false;
    QTest::newRow("badge") << names::badge << QRect(96, 8, 110, 50) << 11 << false << false;
    QTest::newRow("code box") << names::codeBox << QRect(142, 21, 48, 24) << 19 << true << false;
    QTest::newRow("chart") << names::chart << QRect(24, 104, 300, 300) << 11 << false << false;
}

void WindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // geometry() is relative to the parent, so the numbers in the table hold only while the
    // control is a direct child of the central widget.
    QCOMPARE(control->parentWidget(), window->centralWidget());
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().italic(), italic);
    // whichever face of the chain the machine has, but one of them
    const QString face = QFontInfo(control->font()).family();
    // font() tells what was asked for and QFontInfo what the machine really gave, so a silent
    // substitution by a family outside the list fails here.
    QVERIFY2(control->font().families().contains(face), qPrintable(face));
    // The cast gives null for a control that is not a label, which skips these checks. The badge
    // is a label too, but it shows a pixmap, so text alignment and format say nothing about it.
    if (auto *text = qobject_cast<QLabel *>(control); text && name != names::badge) {
        QCOMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(!text->wordWrap());
    }
}

// Every face names one family, the first with Arial's metrics that the
// machine has: for a list of families the toolkit builds a fallback list
// with each new face, which costs more at start-up than the face itself.
void WindowTest::oneInstalledFamily()
{
    const QStringList installed = QFontDatabase::families();
    QString first;
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                  QStringLiteral("Helvetica")}) {
        // The order of the list is the order of preference, and the first family found ends the
        // search. Case is ignored in the lookup, but the widgets are compared with the spelling
        // used here.
        if (installed.contains(family, Qt::CaseInsensitive)) {
            first = family;
            break;
        }
    }
    if (first.isEmpty())
        QFAIL("none of the families with Arial's metrics is installed (fonts-liberation2)");
    QList<QWidget *> texts{window.get(), window->menuBar()};
    for (const QString &name : {names::valueLine, names::codeBox, names::credit})
        texts.append(label(name));
    for (const QWidget *text : texts)
        QCOMPARE(text->font().families(), QStringList{first});
}

// Tries every code the menus can produce instead of a guessed longest one: for each voltage row 90
// pairs of digits times 10 last digits, that is 900 lines. The pairs start at 10 because the
// second character's menu has no 0.
void WindowTest::longestValueLineFits()
{
    QLabel *line = label(names::valueLine);
    const QFontMetrics metrics(line->font());
    int widest = 0;
    QString widestLine;
    for (const TVoltageCode &row : VoltageCodes) {
        for (int m = 10; m <= 99; ++m) {
            for (int d = 0; d <= 9; ++d) {
                // The pair is split back into its two characters: 47 gives 4 and 7.
                const TCodeEntry entry = enteredCode(row, m / 10, m % 10, d);
                const QString text = QString::fromStdString(BuildValueLine(entry.Capacitance, entry.VoltageText, ","));
                // Only a strictly wider line replaces the earlier one, so among equally wide lines
                // the first is the one reported.
                if (metrics.horizontalAdvance(text) > widest) {
                    widest = metrics.horizontalAdvance(text);
                    widestLine = text;
                }
            }
        }
    }
    qInfo("widest value line: %s, %d px", qPrintable(widestLine), widest);
    QVERIFY2(widest <= line->width(), qPrintable(widestLine));

    // and the credit line stays inside the window
    QLabel *credit = label(names::credit);
    QCOMPARE(credit->pos(), QPoint(88, 404));
    QVERIFY(credit->geometry().right() < 346);
    QVERIFY(credit->geometry().bottom() < 422);
    QVERIFY(!credit->text().isEmpty());
}

void WindowTest::menuItems()
{
    QMenuBar *bar = window->menuBar();
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << plain(action->text());
    // The titles are compared without their access-key markers; the keys have a test of their own,
    // accessKeyTable.
    QCOMPARE(titles, QStringList({"MENÜ", "1.karakter", "2.karakter", "3.karakter", "4.karakter"}));

    QStringList menu;
    for (const QAction *action : child<QMenu>(names::mainMenu)->actions())
        menu << action->objectName() + (action->isSeparator() ? QString() : "=" + plain(action->text()));
    // A separator has no caption and is listed by its bare name, which also fixes its place
    // between the other items.
    QCOMPARE(menu, QStringList({names::clearItem + "=Törlés", "Visszafel1=Visszafelé…", names::menuSeparator,
                                names::exitItem + "=Kilépés"}));

    const QList<QAction *> voltages = characterMenu(*window, 1)->actions();
    QCOMPARE(voltages.size(), qsizetype(VoltageCodes.size()));
    for (std::size_t i = 0; i < VoltageCodes.size(); ++i) {
        const TVoltageCode &row = VoltageCodes[i];
        // Names and captions are read by pointer and length, so neither needs a terminating zero.
        // The names are taken as Latin-1, the captions as UTF-8.
        QCOMPARE(voltages[qsizetype(i)]->objectName(), QString::fromLatin1(row.itemName.data(), row.itemName.size()));
        QCOMPARE(plain(voltages[qsizetype(i)]->text()), QString::fromUtf8(row.caption.data(), row.caption.size()));
    }

    // The second character runs from 1 to 9 and the other two from 0 to 9, so the menus hold 10 -
    // 1 = 9, 10 and 10 items.
    const int firstDigits[] = {1, 0, 0}; // of 2.karakter, 3.karakter, 4.karakter
    for (int position = 2; position <= 4; ++position) {
        const QList<QAction *> items = characterMenu(*window, position)->actions();
        const int first = firstDigits[position - 2];
        QCOMPARE(items.size(), qsizetype(10 - first));
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString digit = QString::number(first + i);
            QCOMPARE(items[i]->objectName(), names::item(position, digit[0]));
            QCOMPARE(plain(items[i]->text()), digit);
        }
    }
}

void WindowTest::startState()
{
    QVERIFY(child<QMenu>(names::mainMenu)->menuAction()->isEnabled());
    QCOMPARE(enabledMenus(), QStringLiteral("1"));
    QCOMPARE(label(names::valueLine)->text(), QString());
    QCOMPARE(label(names::codeBox)->text(), QString());
}

// Follows one code character by character. After each one exactly the next menu is open, and the
// value line stays empty until the code is complete.
void WindowTest::roadOfA475()
{
    const struct {
        const char *code;
        const char *menus;
    } steps[] = {{"A", "2"}, {"A4", "3"}, {"A47", "4"}, {"A475", ""}};
    for (const auto &step : steps) {
        // The length of the code so far is also the number of the menu just used: "A47" has three
        // characters, so its last one, 7, is chosen from menu 3.
        const qsizetype position = qstrlen(step.code);
        trigger(names::item(int(position), QLatin1Char(step.code[position - 1])));
        QCOMPARE(label(names::codeBox)->text(), QLatin1String(step.code));
        QCOMPARE(enabledMenus(), QLatin1String(step.menus));
        if (*step.menus)
            QCOMPARE(label(names::valueLine)->text(), QString());
    }
    // The digits 47 with five zeros are 4 700 000 pF, which the line gives as 4,70 uF.
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 4,70 uF  10V"));
    QVERIFY(child<QMenu>(names::mainMenu)->menuAction()->isEnabled());
}

void WindowTest::clearInEveryStage_data()
{
    QTest::addColumn<QString>("entered");
    QTest::newRow("nothing chosen") << "";
    QTest::newRow("after the letter") << "C";
    QTest::newRow("after the first digit") << "C2";
    QTest::newRow("after the second digit") << "C22";
    QTest::newRow("after all four") << "C223";
}

void WindowTest::clearInEveryStage()
{
    QFETCH(QString, entered);
    // Taken before anything is entered, to show below that neither an entry nor the clearing
    // changes the badge's picture.
    const QImage badge = label(names::badge)->pixmap().toImage();
    enter(entered);
    trigger(names::clearItem);
    QCOMPARE(enabledMenus(), QStringLiteral("1"));
    QCOMPARE(label(names::valueLine)->text(), QString());
    QCOMPARE(label(names::codeBox)->text(), QString());
    QCOMPARE(label(names::badge)->pixmap().toImage(), badge);

    // Empty labels alone would not prove that the entry was reset. A full new code, different from
    // the cleared one in its letter and digits, has to go through from the first menu on.
    enter(QStringLiteral("D108"));
    QCOMPARE(label(names::codeBox)->text(), QStringLiteral("D108"));
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 1,00 nF  20V"));
}

void WindowTest::accessKeyTable()
{
    QCOMPARE(accessKeys(window->menuBar()->actions()), QStringLiteral("M1234"));
    // Three keys for four entries: the separator adds nothing to the string.
    QCOMPARE(accessKeys(child<QMenu>(names::mainMenu)->actions()), QStringLiteral("TVK"));
    // The keys stand in the order of the rows. Access keys ignore case, so e and E cannot both be
    // keys of one menu: the 2,5V row has e, and the 25V row has 2 instead.
    QCOMPARE(accessKeys(characterMenu(*window, 1)->actions()), QStringLiteral("eGJACD2VH"));
    QCOMPARE(accessKeys(characterMenu(*window, 2)->actions()), QStringLiteral("123456789"));
    QCOMPARE(accessKeys(characterMenu(*window, 3)->actions()), QStringLiteral("0123456789"));
    QCOMPARE(accessKeys(characterMenu(*window, 4)->actions()), QStringLiteral("0123456789"));
}

void WindowTest::accessKeysChooseTheRowNotTheCaption_data()
{
    // The rows where key and result are easy to mix up. Key 2 must give 25V although 2,5V starts
    // with a 2 as well, and key E must give the small e, not the capital E.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("2 is the 25V row") << int(Qt::Key_2) << "E"
                                      << "Érték: 4,70 uF  25V";
    QTest::newRow("E is the 2,5V row") << int(Qt::Key_E) << "e"
                                       << "Érték: 4,70 uF  2,5V";
    QTest::newRow("H is the 50V row") << int(Qt::Key_H) << "H"
                                      << "Érték: 4,70 uF  50V";
}

// Driven by keys as a person would: Alt+digit opens a menu, a key picks an item.
void WindowTest::accessKeysChooseTheRowNotTheCaption()
{
    QFETCH(int, key);
    QFETCH(QString, code);
    QFETCH(QString, line);
    window->activateWindow();
    // Alt shortcuts reach only the active window; without this wait the first key could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // This local pick hides the fixture's function of the same name for the rest of the test. It
    // returns nothing, which QTRY_VERIFY needs, since that macro leaves with a bare return when it
    // fails.
    auto pick = [&](Qt::Key menuKey, Qt::Key itemKey) {
        QTest::keyClick(window.get(), menuKey, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        // An open menu takes the keyboard, so the second key is sent to the popup and not to the
        // window.
        QTest::keyClick(QApplication::activePopupWidget(), itemKey);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    pick(Qt::Key_1, Qt::Key(key));
    QCOMPARE(label(names::codeBox)->text(), code);
    pick(Qt::Key_2, Qt::Key_4);
    pick(Qt::Key_3, Qt::Key_7);
    pick(Qt::Key_4, Qt::Key_5);
    QCOMPARE(label(names::codeBox)->text(), code + "475");
    QCOMPARE(label(names::valueLine)->text(), line);

    // The same route for clearing: Alt+M opens the main menu and T picks its clear item.
    pick(Qt::Key_M, Qt::Key_T);
    QCOMPARE(label(names::codeBox)->text(), QString());
    QCOMPARE(enabledMenus(), QStringLiteral("1"));
}

void WindowTest::disabledMenusDoNotOpen()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenuBar *bar = window->menuBar();
    // Tries the menu by its Alt key and by a click on its title, and tells whether either opened
    // it. A popup left open by the first try would disturb the second, so it is closed in between.
    auto tryToOpen = [&](QMenu *menu, Qt::Key key) {
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        // A menu that must not open gives no event to wait for, so a short fixed wait has to do.
        // The check on the enabled first menu below shows that it is long enough for one that does
        // open.
        QTest::qWait(20);
        const bool byKey = menu->isVisible();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTest::qWait(20);
        const bool byMouse = menu->isVisible();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return byKey || byMouse;
    };
    QVERIFY(!tryToOpen(characterMenu(*window, 2), Qt::Key_2));
    QVERIFY(!tryToOpen(characterMenu(*window, 3), Qt::Key_3));
    QVERIFY(!tryToOpen(characterMenu(*window, 4), Qt::Key_4));
    QVERIFY2(tryToOpen(characterMenu(*window, 1), Qt::Key_1), "the check itself can see an open menu");

    enter(QStringLiteral("A475"));
    // With the code complete even the first menu is shut. Naming std::pair in the first element
    // fixes the type of the list, and the plain braces after it are converted to that type.
    for (const auto &[position, key] : {std::pair{1, Qt::Key_1}, {2, Qt::Key_2}, {3, Qt::Key_3}, {4, Qt::Key_4}})
        QVERIFY2(!tryToOpen(characterMenu(*window, position), key), qPrintable(names::characterMenu(position)));
    QCOMPARE(label(names::codeBox)->text(), QStringLiteral("A475"));
    QVERIFY(tryToOpen(child<QMenu>(names::mainMenu), Qt::Key_M));
}

void WindowTest::staleItemsAreIgnored_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("menu");          // the character menu, 1 to 4
    QTest::addColumn<QString>("character"); // its item's character
    // Each row pairs a stage with an item that belongs to another stage. In the third row the 7
    // comes from menu 3 while menu 4 is awaited; accepted by mistake, it would make A477.
    QTest::newRow("a first digit before the letter") << "" << 2 << "4";
    QTest::newRow("a letter after the letter") << "A" << 1 << "C";
    QTest::newRow("a second digit again") << "A47" << 3 << "7";
    QTest::newRow("an exponent after the fourth") << "A475" << 4 << "1";
}

// A trigger that arrives in a stage that does not take it (as one queued
// before a clear would) changes nothing, even though the action is disabled
// only through its menu.
void WindowTest::staleItemsAreIgnored()
{
    QFETCH(QString, entered);
    QFETCH(int, menu);
    QFETCH(QString, character);
    enter(entered);
    const QString code = label(names::codeBox)->text();
    const QString line = label(names::valueLine)->text();
    const QString menus = enabledMenus();
    // The menu's signal is emitted directly, so no enabled state of the menu or the item can stop
    // it on the way. What is tested is the window's own check of the stage.
    emit characterMenu(*window, menu)->triggered(child<QAction>(names::item(menu, character[0])));
    QCOMPARE(label(names::codeBox)->text(), code);
    QCOMPARE(label(names::valueLine)->text(), line);
    QCOMPARE(enabledMenus(), menus);
}

// Every pixel against the three rectangles: background, body (20,5)-(99,44),
// band outline (20,6)-(39,43) with white inside.
void WindowTest::badgePixels()
{
    // A colour that is neither black nor white, so a pixel left as background cannot pass for
    // body, outline or band.
    const QColor face(0x12, 0x34, 0x56);
    const QImage badge = drawBadge(face, 1.0);
    QCOMPARE(badge.size(), QSize(110, 50));
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 110; ++x) {
            QColor expected = face;
            // The later test overrides the earlier one. In row 25, x = 5 stays background, x = 20
            // is black, x = 30 is first black and then white, and x = 39 stays black. The band's
            // outline needs no test of its own, because it has the body's colour.
            if (x >= 20 && x <= 99 && y >= 5 && y <= 44)
                expected = Qt::black;
            if (x >= 21 && x <= 38 && y >= 7 && y <= 42)
                expected = Qt::white;
            if (badge.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void WindowTest::codeBoxOnTheBadge()
{
    enter(QStringLiteral("A475"));
    // Only the central widget is drawn, so the picture's origin is the layout's origin. The pixel
    // positions below are layout units, which holds at a scale of 1; the scale test checks the
    // same points at 2.
    const QImage shown = window->centralWidget()->grab().toImage();
    const QPoint kep(96, 8);
    const QColor face = window->palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(kep + QPoint(5, 25)), face);
    QCOMPARE(shown.pixelColor(kep + QPoint(30, 25)), QColor(Qt::white)); // band
    QCOMPARE(shown.pixelColor(kep + QPoint(20, 25)), QColor(Qt::black)); // band outline
    QCOMPARE(shown.pixelColor(kep + QPoint(42, 25)), QColor(Qt::black)); // body left of the box
    QCOMPARE(shown.pixelColor(kep + QPoint(96, 25)), QColor(Qt::black)); // body right of the box
    QCOMPARE(shown.pixelColor(kep + QPoint(46, 13)), QColor(Qt::white)); // code box corner
    QCOMPARE(shown.pixelColor(kep + QPoint(93, 36)), QColor(Qt::white)); // code box corner
    // the code itself is drawn in the box
    int dark = 0;
    // The box covers columns 142 to 189 and rows 21 to 44. Its ground is white, as its corners
    // show, so the dark pixels come from the text; the bound is low enough not to depend on the
    // exact face.
    for (int y = 21; y < 45; ++y)
        for (int x = 142; x < 190; ++x)
            dark += shown.pixelColor(x, y).lightness() < 128;
    QVERIFY(dark > 30);
}

void WindowTest::badgeIgnoresLaterColourChanges()
{
    // The badge keeps the colour it was drawn with, even when the window's button colour later
    // turns red.
    const QImage before = label(names::badge)->pixmap().toImage();
    QPalette changed = window->palette();
    changed.setColor(QPalette::Button, Qt::red);
    window->setPalette(changed);
    QApplication::processEvents();
    QCOMPARE(label(names::badge)->pixmap().toImage(), before);
}

// What a screen reader is told follows every change, as the model words it.
void WindowTest::accessibleNames()
{
    const QString empty = QStringLiteral("Kód üres, gépelje a feszültség betűjét, vagy Alt 1.");
    QCOMPARE(spokenName(label(names::codeBox)), empty);
    QCOMPARE(spokenName(label(names::valueLine)), QStringLiteral("Érték még nincs."));
    const struct {
        char character;
        const char *code;
        const char *value;
    } steps[] = {
        {'e', "Kód kis e, 2,5 volt, következik a 2. karakter.", "Érték még nincs."},
        {'4', "Kód kis e 4, 2,5 volt, következik a 3. karakter.", "Érték még nincs."},
        {'7', "Kód kis e 4 7, 2,5 volt, következik a 4. karakter.", "Érték még nincs."},
        {'5', "Kód kis e 4 7 5, 2,5 volt, kész.", "Érték 4,70 mikrofarad, 2,5 volt, kész."},
    };
    int position = 0;
    for (const auto &step : steps) {
        // The counter is raised before use, so the four steps use the menus 1 to 4 in turn.
        trigger(names::item(++position, QLatin1Char(step.character)));
        QCOMPARE(spokenName(label(names::codeBox)), QString::fromUtf8(step.code));
        QCOMPARE(spokenName(label(names::valueLine)), QString::fromUtf8(step.value));
    }
    trigger(names::clearItem);
    QCOMPARE(spokenName(label(names::codeBox)), empty);
    // the text is cleared before the names are refreshed from it
    QCOMPARE(spokenName(label(names::valueLine)), QStringLiteral("Érték még nincs."));
    // upper-case E is told from lower-case e as people say it
    pick(*window, QStringLiteral("E"));
    QCOMPARE(spokenName(label(names::codeBox)), QStringLiteral("Kód nagy E, 25 volt, következik a 2. karakter."));
}

void WindowTest::localeChangeEventChangesTheNextLine()
{
    enter(QStringLiteral("A475"));
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 4,70 uF  10V"));
    // A complete code takes no further character, so the entry has to be cleared before the next
    // one.
    trigger(names::clearItem);

    qputenv("LC_ALL", "C");
    enter(QStringLiteral("A475"));
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 4,70 uF  10V")); // no notice yet
    trigger(names::clearItem);

    // The variable alone changes nothing; this event makes the window read the locale again.
    // sendEvent delivers it before it returns, so the next entry can follow without a wait.
    QEvent notice(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &notice);
    enter(QStringLiteral("A475"));
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 4.70 uF  10V"));
}

void WindowTest::systemLocaleSignalChangesTheNextLine()
{
    // LC_ALL outranks LANG, so while it is set the LANG below would have no effect.
    qunsetenv("LC_ALL");
    window->separatorWatch()->reread();
    qputenv("LANG", "hu_HU.UTF-8");
    window->separatorWatch()->reread();
    QCOMPARE(window->separatorWatch()->separator(), std::string(","));
    // the window follows the bus once its first frame is painted
    QTRY_VERIFY(window->separatorWatch()->watchingSystemBus());

    {
        // The process still has the Hungarian LANG here, so the point can only come from the
        // announcement on the bus. The signal arrives through the event loop, hence the retrying
        // comparison. The service is gone after this block, and the entry that follows uses the
        // separator already taken over.
        FakeLocale1 locale1;
        QVERIFY(locale1.serveOn(bus.address()));
        QVERIFY(locale1.announce({QStringLiteral("LANG=C.UTF-8")}));
        QTRY_COMPARE(window->separatorWatch()->separator(), std::string("."));
    }

    enter(QStringLiteral("A475"));
    QCOMPARE(label(names::valueLine)->text(), QStringLiteral("Érték: 4.70 uF  10V"));
    qunsetenv("LANG");
}

void WindowTest::exitClosesTheWindow()
{
    // With this attribute, closing the last such window ends the application. The exit item closes
    // the window but does not delete it; the object stays until cleanup, so asking for its
    // visibility afterwards is valid.
    QVERIFY(window->testAttribute(Qt::WA_QuitOnClose));
    trigger(names::exitItem);
    QVERIFY(!window->isVisible());
}

// Supplies main() with the application object and runs the slots. The generated file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
