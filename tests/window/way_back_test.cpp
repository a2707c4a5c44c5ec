// "Visszafelé…" in the Qt window: the small window's wiring to its model and
// back to the main window (its behaviour is the model's, tested there).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "main_window.h"
#include "way_back_dialog.h"
#include "way_back_model.h"
#include "window_fixture.h"

// Each test, and each row, gets a new main window from init() and works the dialog by keys and
// clicks alone. The keyboard parts depend on the windows really becoming active, which init() and
// open() wait for.
class WayBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typingAnswers();
    void choosingEntersTheMarking_data();
    void choosingEntersTheMarking();
    void aRefusalIsSaidInTheEntryLine();

private:
    // opens it from the menu, as Alt+M, V does
    WayBackDialog *open();
    // Looked up anew at each call. A missing widget ends the program inside child(), so the result
    // is used unchecked here and in lines().
    QLineEdit *entry(const WayBackDialog *dialog)
    {
        return child<QLineEdit>(*dialog, names::of(wayBackMakeUp::entryObjectName()));
    }
    QListWidget *lines(const WayBackDialog *dialog)
    {
        return child<QListWidget>(*dialog, names::of(wayBackMakeUp::linesObjectName()));
    }

    std::unique_ptr<MainWindow> window;
};

void WayBackTest::initTestCase()
{
    // Set before init() builds the first window: the texts compared below have a decimal comma.
    qputenv("LC_ALL", "hu_HU.UTF-8");
}

void WayBackTest::init()
{
    window = std::make_unique<MainWindow>();
    window->show();
    window->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks need this wait.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WayBackTest::cleanup()
{
    window.reset();
}

// Returns null when the dialog is not found, not shown or not activated in time, so callers verify
// the pointer first. The dialog is a child of the main window, which owns it.
WayBackDialog *WayBackTest::open()
{
    trigger(*window, names::of(wayBackMakeUp::menuItemObjectName()));
    auto *dialog = window->findChild<WayBackDialog *>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    // as a desktop's window manager does
    dialog->activateWindow();
    if (!QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
        return nullptr;
    return dialog;
}

void WayBackTest::typingAnswers()
{
    WayBackDialog *dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Visszafelé: érték → jelölés"));
    QCOMPARE(QApplication::focusWidget(), entry(dialog));
    QTest::keyClicks(entry(dialog), QStringLiteral("4,7uF 10V"));
    QCOMPARE(lines(dialog)->count(), 1);
    // 4,7 uF is 4 700 000 pF, or 47 times 10 to the 5th, hence the digits 4, 7 and 5; the letter A
    // stands for the 10 V.
    QCOMPARE(lines(dialog)->item(0)->text(), QStringLiteral("A475  Érték: 4,70 uF  10V"));
    QCOMPARE(lines(dialog)->accessibleDescription(), QStringLiteral("A 4 7 5, 4,70 mikrofarad, 10 volt."));
    // erased, the answer goes with it
    QTest::keyClick(entry(dialog), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry(dialog), Qt::Key_Backspace);
    QCOMPARE(lines(dialog)->count(), 0);
}

void WayBackTest::choosingEntersTheMarking_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("escape");
    QTest::newRow("Down, Enter") << true << false;
    QTest::newRow("a double click") << false << false;
    // Escape is tested first in the test body, so byKeys has no effect in this row.
    QTest::newRow("Escape") << true << true;
}

void WayBackTest::choosingEntersTheMarking()
{
    QFETCH(bool, byKeys);
    QFETCH(bool, escape);
    // A started marking, so that the outcomes can be told apart: choosing must replace "C2" with
    // "A475", not add to it, and Escape must leave it as it was.
    pick(*window, QStringLiteral("C2"));
    WayBackDialog *dialog = open();
    QVERIFY(dialog);
    QTest::keyClicks(entry(dialog), QStringLiteral("4,7uF 10V"));
    // Turns null when the dialog is destroyed. The wait below therefore asks for its deletion, not
    // just for its being hidden, and the raw pointer must not be used after that.
    QPointer<WayBackDialog> closing(dialog);
    if (escape) {
        QTest::keyClick(entry(dialog), Qt::Key_Escape);
    } else if (byKeys) {
        QTest::keyClick(entry(dialog), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), lines(dialog));
        QTest::keyClick(lines(dialog), Qt::Key_Return);
    } else {
        QListWidget *list = lines(dialog);
        // visualItemRect() answers in the viewport's coordinates, so the clicks go to the viewport
        // and not to the list itself.
        const QPoint at = list->visualItemRect(list->item(0)).center();
        // QTest's double click is its second press alone
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QTRY_VERIFY(!closing);
    QCOMPARE(codeBox(*window)->text(), escape ? QStringLiteral("C2") : QStringLiteral("A475"));
    QCOMPARE(valueLine(*window)->text(), escape ? QString() : QStringLiteral("Érték: 4,70 uF  10V"));
    // Asks the window for its own focus widget, which does not depend on the window being the
    // active one again after the dialog has gone.
    if (!escape)
        QTRY_COMPARE(window->focusWidget(), valueLine(*window));
}

void WayBackTest::aRefusalIsSaidInTheEntryLine()
{
    WayBackDialog *dialog = open();
    QVERIFY(dialog);
    // Return on an empty entry must not close the dialog; the refusal is read from the entry's
    // accessible name, and the first character typed brings the usual name back.
    QTest::keyClick(entry(dialog), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QCOMPARE(entry(dialog)->accessibleName(), QStringLiteral("Írjon értéket, például 4,7 mikrofarad 10 volt."));
    QTest::keyClicks(entry(dialog), QStringLiteral("4"));
    QCOMPARE(entry(dialog)->accessibleName(), names::of(wayBackMakeUp::entryAccessibleName()));
    dialog->close();
}

QTEST_MAIN(WayBackTest)
#include "way_back_test.moc"
