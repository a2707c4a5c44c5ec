// The window's scenarios (tests/scenarios/window.scenarios) through the Qt
// window: keys as QTest key events to the focused control or the open menu,
// clicks on the menus, the clipboard, and what the focused control says;
// "Visszafelé…"'s small window likewise. The offscreen platform drops
// QApplication::beep(): a refusal shows as a name said once with no copy
// made, and in the small window as what it says it did. Nor does it activate
// a window as a window manager would: the driver does.

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>

#include "main_window.h"
#include "scenario_table.h"
#include "way_back_dialog.h"
#include "window_fixture.h"

namespace {

const std::vector<Scenario> &scenarios()
{
    static std::string error;
    static const std::vector<Scenario> all = readScenarios(PELVORA_SCENARIOS, error);
    if (!error.empty())
        qFatal("%s", error.c_str());
    return all;
}

QWidget *keyTarget(MainWindow &window)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : &window;
}

// A key as the keyboard sends it: its code, the modifiers held, and the text it types.
void send(MainWindow &window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWidget *target = keyTarget(window);
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    if (QWidget *now = keyTarget(window); now == target)
        QApplication::sendEvent(target, &up);
    // a menu opens, and the focus goes where a change sends it, a moment later
    QTest::qWait(modifiers & Qt::AltModifier ? 100 : 0);
    QApplication::processEvents();
}

void typeCharacter(MainWindow &window, QChar c)
{
    Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    Qt::Key key = Qt::Key_unknown;
    if (c >= u'0' && c <= u'9')
        key = Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
    else if (c.toUpper() >= u'A' && c.toUpper() <= u'Z')
        key = Qt::Key(Qt::Key_A + (c.toUpper().unicode() - u'A'));
    else if (c == u' ')
        key = Qt::Key_Space;
    send(window, key, shift, QString(c));
}

// false for a key the driver does not know
bool pressKey(MainWindow &window, const std::string &argument)
{
    const ScenarioKey key = scenarioKey(argument);
    Qt::KeyboardModifiers modifiers;
    if (key.ctrl)
        modifiers |= Qt::ControlModifier;
    if (key.alt)
        modifiers |= Qt::AltModifier;
    if (key.key == "Backspace")
        send(window, Qt::Key_Backspace, modifiers, QString());
    else if (key.key == "Escape")
        send(window, Qt::Key_Escape, modifiers, QString());
    else if (key.key == "Space")
        send(window, Qt::Key_Space, modifiers, QStringLiteral(" "));
    else if (key.key == "Enter")
        send(window, Qt::Key_Return, modifiers, QStringLiteral("\r"));
    else if (key.key == "Up" || key.key == "Down" || key.key == "Home" || key.key == "End")
        send(window,
             key.key == "Up"     ? Qt::Key_Up
             : key.key == "Down" ? Qt::Key_Down
             : key.key == "Home" ? Qt::Key_Home
                                 : Qt::Key_End,
             modifiers, QString());
    else if (const QString c = QString::fromStdString(key.key); c.size() == 1 && modifiers)
        send(window, Qt::Key(c[0].toUpper().unicode()), modifiers, QString());
    else if (c.size() == 1)
        typeCharacter(window, c[0]);
    else
        return false;
    return true;
}

// The small window, when it is open.
WayBackDialog *wayBack(const MainWindow &window)
{
    auto *dialog = window.findChild<WayBackDialog *>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// The window that takes the keys active, as a window manager makes it: the
// small window while it is open, the main window once it has closed.
bool activate(MainWindow &window)
{
    QWidget *wanted = wayBack(window) ? static_cast<QWidget *>(wayBack(window)) : &window;
    if (wanted->isActiveWindow())
        return true;
    wanted->activateWindow();
    return QTest::qWaitFor([wanted] { return wanted->isActiveWindow(); });
}

// What the small window's focused part says: the entry line's name, or the
// focused answer line's.
QString wayBackSaid(const WayBackDialog &dialog)
{
    const auto *lines = dialog.findChild<QListWidget *>(names::of(wayBackMakeUp::linesObjectName()));
    if (QApplication::focusWidget() == lines && lines->currentItem())
        return lines->currentItem()->data(Qt::AccessibleTextRole).toString();
    return dialog.findChild<QLineEdit *>(names::of(wayBackMakeUp::entryObjectName()))->accessibleName();
}

// A click on the item's menu title, then on the item, as a person would; a
// disabled menu does not open, and its item cannot be clicked. false for a
// name no item of the bar's menus has.
bool click(MainWindow &window, const QString &objectName)
{
    QMenuBar *bar = window.menuBar();
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            item = action->objectName() == objectName ? action : item;
        if (!item)
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 500))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // the offscreen platform gives the window no activation back when
        // the menu closes, as a desktop does; a focus that never comes shows
        // in what is said
        (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 500);
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        QApplication::processEvents();
        return true;
    }
    return false;
}

} // namespace

class WindowScenariosTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("LC_ALL", "hu_HU.UTF-8"); }
    void everyScenario_data();
    void everyScenario();
};

void WindowScenariosTest::everyScenario_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < scenarios().size(); ++i)
        QTest::newRow(scenarios()[i].name.c_str()) << int(i);
}

void WindowScenariosTest::everyScenario()
{
    QFETCH(int, index);
    const Scenario &scenario = scenarios()[std::size_t(index)];
    const std::string heading = scenarioHeading(scenario, "Qt window");
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QApplication::clipboard()->setText(QString::fromUtf8(scenarioClipboardAtStart));
    QString clipboardBefore;
    for (const ScenarioStep &step : scenario.steps) {
        clipboardBefore = QApplication::clipboard()->text();
        bool known = step.target.empty() || (step.target == "wayBack" && wayBack(window));
        QVERIFY(activate(window));
        if (!known) {
        } else if (step.verb == "type") {
            for (const QChar c : QString::fromStdString(step.argument))
                typeCharacter(window, c);
        } else if (step.verb == "key") {
            known = pressKey(window, step.argument);
        } else if (step.verb == "paste") {
            QApplication::clipboard()->setText(QString::fromStdString(step.argument));
            clipboardBefore = QApplication::clipboard()->text();
            send(window, Qt::Key_V, Qt::ControlModifier, QString());
        } else if (step.verb == "choose") {
            known = click(window, QString::fromStdString(step.argument));
        } else {
            known = false;
        }
        if (!known)
            QFAIL((heading + "line " + std::to_string(step.line) + ": the Qt driver cannot do " + step.verb +
                   (step.target.empty() ? "" : "@" + step.target))
                      .c_str());
    }
    QVERIFY(activate(window));
    QApplication::processEvents(); // the focus a change sends, a moment later
    QWidget *focused = QApplication::focusWidget();
    ScenarioObserved observed;
    observed.code = codeBox(window)->text().toStdString();
    observed.value = valueLine(window)->text().toStdString();
    observed.said = focused ? spokenName(focused).toStdString() : std::string();
    observed.clipboard = QApplication::clipboard()->text().toStdString();
    observed.refused =
        focused && focused->property("pelvoraSayOnce").toBool() && QApplication::clipboard()->text() == clipboardBefore;
    if (const WayBackDialog *dialog = wayBack(window)) {
        observed.said = wayBackSaid(*dialog).toStdString();
        observed.refused = dialog->property("pelvoraRefused").toBool();
        const auto *lines = dialog->findChild<QListWidget *>(names::of(wayBackMakeUp::linesObjectName()));
        QStringList shown;
        for (int i = 0; i < lines->count(); ++i)
            shown << lines->item(i)->text();
        observed.wayBack = shown.join(u'\n').toStdString();
        observed.answer = lines->accessibleDescription().toStdString();
    }
    std::string failures;
    for (const std::string &difference : scenarioDifferences(scenario.expected, observed))
        failures += '\n' + heading + difference;
    if (!failures.empty())
        QFAIL(failures.c_str());
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

QTEST_MAIN(WindowScenariosTest)
#include "window_scenarios_test.moc"
