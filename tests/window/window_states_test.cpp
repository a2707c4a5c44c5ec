// Every order: the window driven through random sequences of whatever the
// enabled menus offer. After each step the window shows what a model of the
// test's own, given the same items, says: the enabled menus, the code box
// and the value line. What the model says is the model's tests' to judge,
// the values the decoder's.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTest>
#include <array>
#include <memory>

#include "main_window.h"
#include "window_fixture.h"
#include "window_model.h"

class WindowStatesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomSequencesOfEnabledItems();

private:
    QAction *item(const QString &name) { return child<QAction>(*window, name); }
    QMenu *menu(int i) { return characterMenu(*window, i); }
    void choose(const QString &name);
    void clear();
    void check(const char *step);
    QList<QAction *> enabledItems();

    std::unique_ptr<MainWindow> window;
    WindowModel expected{","};
};

void WindowStatesTest::init()
{
    qputenv("LC_ALL", "hu_HU.UTF-8");
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    expected = WindowModel(",");
}

void WindowStatesTest::cleanup()
{
    window.reset();
}

// Triggers an item, and gives the test's model the item of that name.
void WindowStatesTest::choose(const QString &name)
{
    item(name)->trigger();
    for (const Menu &menu : makeUp::menus()) {
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            if (names::of(menu.items[i].objectName) == name)
                expected.chooseItem(static_cast<MenuId>(&menu - makeUp::menus().data()), i);
        }
    }
}

void WindowStatesTest::clear()
{
    choose(names::clearItem);
}

void WindowStatesTest::check(const char *step)
{
    const std::array<MenuId, 4> ids = makeUp::characterMenus();
    for (int i = 1; i <= 4; ++i) {
        const bool enabled = expected.menuEnabled(ids[static_cast<std::size_t>(i - 1)]);
        if (menu(i)->menuAction()->isEnabled() != enabled || menu(i)->isEnabled() != enabled)
            QFAIL(qPrintable(QStringLiteral("%1: menu %2 enabled wrongly").arg(step).arg(i)));
    }
    QCOMPARE(codeBox(*window)->text(), QString::fromStdString(expected.text(Control::codeBox)));
    QCOMPARE(valueLine(*window)->text(), QString::fromStdString(expected.text(Control::valueLine)));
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
