// Every state, every order: the window driven through every marking with a
// clear at each stage between, and through random sequences of whatever the
// enabled menus offer. After each step exactly the current stage's menu is
// enabled, the code box holds what was chosen since the last clear, and the
// value line is the decoder's.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <memory>

#include "code_entry.h"
#include "main_window.h"
#include "marking_tables.h"
#include "value_line.h"
#include "window_fixture.h"

class WindowStatesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyMarkingWithAClearAtEachStage();
    void randomSequencesOfEnabledItems();

private:
    // What the window should show, kept by a code entry of the test's own.
    struct Expected {
        TCodeEntry entry;
        QString code;
        QString line;
    };

    QAction *item(const QString &name) { return child<QAction>(*window, name); }
    QMenu *menu(int i) { return characterMenu(*window, i); }
    void choose(const QString &name);
    void clear();
    void check(const char *step);
    QList<QAction *> enabledItems();

    std::unique_ptr<MainWindow> window;
    Expected expected;
};

void WindowStatesTest::init()
{
    qputenv("LC_ALL", "hu_HU.UTF-8");
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expected = {};
}

void WindowStatesTest::cleanup()
{
    window.reset();
}

// Triggers an item and moves the expected state along by the item's name.
void WindowStatesTest::choose(const QString &name)
{
    item(name)->trigger();
    TCodeEntry &e = expected.entry;
    const int digit = name.back().unicode() - u'0';
    switch (e.Stage) {
    case TDecodeStage::dsVoltage:
        for (const TVoltageCode &row : VoltageCodes) {
            if (name == names::of(row.itemName))
                e.ChooseVoltage(row);
        }
        break;
    case TDecodeStage::dsFirstDigit:
        e.ChooseFirstDigit(digit);
        break;
    case TDecodeStage::dsSecondDigit:
        e.ChooseSecondDigit(digit);
        break;
    case TDecodeStage::dsExponent:
        e.ChooseExponent(digit);
        expected.line = QString::fromStdString(BuildValueLine(e.Capacitance, e.VoltageText, "", ","));
        break;
    case TDecodeStage::dsDone:
        QFAIL("nothing can be chosen after the fourth character");
    }
    expected.code = QString::fromStdString(e.CodeText);
}

void WindowStatesTest::clear()
{
    item(names::clearItem)->trigger();
    expected.entry.Clear();
    expected.code.clear();
    expected.line.clear();
}

// The one character menu each stage offers; none once the marking is done.
int menuOfStage(TDecodeStage stage)
{
    switch (stage) {
    case TDecodeStage::dsVoltage:
        return 1;
    case TDecodeStage::dsFirstDigit:
        return 2;
    case TDecodeStage::dsSecondDigit:
        return 3;
    case TDecodeStage::dsExponent:
        return 4;
    case TDecodeStage::dsDone:
        break;
    }
    return 0;
}

void WindowStatesTest::check(const char *step)
{
    const int enabled = menuOfStage(expected.entry.Stage);
    for (int i = 1; i <= 4; ++i) {
        if (menu(i)->menuAction()->isEnabled() != (i == enabled) || menu(i)->isEnabled() != (i == enabled))
            QFAIL(
                qPrintable(QStringLiteral("%1: menu %2 enabled wrongly (expected %3)").arg(step).arg(i).arg(enabled)));
    }
    QCOMPARE(codeBox(*window)->text(), expected.code);
    QCOMPARE(valueLine(*window)->text(), expected.line);
}

QList<QAction *> WindowStatesTest::enabledItems()
{
    QList<QAction *> items{item(names::clearItem)};
    for (int i = 1; i <= 4; ++i) {
        if (menu(i)->menuAction()->isEnabled())
            items += menu(i)->actions();
    }
    return items;
}

void WindowStatesTest::everyMarkingWithAClearAtEachStage()
{
    int index = 0;
    QSet<QString> codesShown, linesShown;
    for (const TVoltageCode &row : VoltageCodes) {
        const QString letter = names::of(row.itemName);
        for (int first = 1; first <= 9; ++first) {
            for (int second = 0; second <= 9; ++second) {
                for (int d = 0; d <= 9; ++d, ++index) {
                    const QString items[] = {letter, names::item(2, QString::number(first)[0]),
                                             names::item(3, QString::number(second)[0]),
                                             names::item(4, QString::number(d)[0])};
                    // a false start cleared after 0 to 4 characters, then the whole marking
                    const int falseStart = index % 5;
                    for (int k = 0; k < falseStart; ++k) {
                        choose(items[k]);
                        check("false start");
                    }
                    clear();
                    check("clear");
                    for (const QString &name : items) {
                        choose(name);
                        check("marking");
                    }
                    codesShown.insert(codeBox(*window)->text());
                    linesShown.insert(valueLine(*window)->text());
                    clear();
                }
            }
        }
    }
    // read off the window, not the loop: each marking showed in the code box
    // once, and each ended with a value line
    QCOMPARE(codesShown.size(), qsizetype(8100));
    QVERIFY(!codesShown.contains(QString()) && !linesShown.contains(QString()));
}

void WindowStatesTest::randomSequencesOfEnabledItems()
{
    QRandomGenerator random(2026);
    for (int sequence = 0; sequence < 3000; ++sequence) {
        const int steps = 1 + random.bounded(12);
        for (int step = 0; step < steps; ++step) {
            const QList<QAction *> items = enabledItems();
            QAction *picked = items[random.bounded(items.size())];
            if (picked->objectName() == names::clearItem)
                clear();
            else
                choose(picked->objectName());
            check("random");
        }
    }
}

QTEST_MAIN(WindowStatesTest)
#include "window_states_test.moc"
