#include "main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "application.h"
#include "badge.h"
#include "chart.h"
#include "colours.h"
#include "menu_accessible.h"
#include "menu_bar.h"
#include "object_names.h"
#include "readable_text.h"
#include "separator_watch.h"
#include "way_back_dialog.h"
#include "window_title_platform.h"

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window's family: the first of those with Arial's metrics, for which the
// fixed layout is made, that the machine has. Named alone, since for a list
// the toolkit builds a fallback list with every new face; the list only when
// the machine has none of them.
const QStringList &uiFamilies()
{
    static const QStringList families = [] {
        const QStringList metricCompatible{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                           QStringLiteral("Arial"), QStringLiteral("Helvetica")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &family : metricCompatible) {
            if (installed.contains(family, Qt::CaseInsensitive))
                return QStringList{family};
        }
        return metricCompatible;
    }();
    return families;
}

// The model's face in the window's family.
QFont uiFont(const TextFace &face)
{
    QFont font;
    font.setFamilies(uiFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    return font;
}

// The face drawn without text shaping. For the menu bar's titles and the
// credit line it draws the same pixels, since no pair of their letters is
// kerned, and the first paint then needs no shaping plan for their faces.
// The menus, the labels that change and the chart's note keep it: "A " and
// "11" are kerned.
QFont unshaped(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QRect toRect(const PixelRect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

template <typename Label> Label *fixedLabel(QWidget *parent, Control control)
{
    auto *label = new Label(parent);
    label->setObjectName(fromUtf8(makeUp::objectName(control)));
    label->setGeometry(toRect(makeUp::geometry(control)));
    label->setFont(uiFont(makeUp::face(control)));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QList<QRect> toRects(const std::vector<PixelRect> &rects)
{
    QList<QRect> shown;
    for (const PixelRect &r : rects)
        shown.append(toRect(r));
    return shown;
}

// Read by a screen reader with a caret of its own, selectable with the mouse;
// no Qt keyboard selection, whose caret would show.
void readableByKeyboard(ReadableLabel *label)
{
    makeReadable(label, QAccessible::Client); // before anything asks for its accessible interface
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
}

// The client area; it draws the focus marks that lie in the gaps around
// their controls.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget *parent)
        : QWidget(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (control && (old == control || now == control))
                update();
        });
    }

    void markFocusOf(QWidget *marked, const QList<QRect> &marks, const QColor &colour)
    {
        control = marked;
        mark = marks;
        markColour = colour;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!control || !control->hasFocus())
            return;
        QPainter painter(this);
        for (const QRect &r : mark)
            painter.fillRect(r, markColour);
    }

private:
    QWidget *control = nullptr;
    QList<QRect> mark;
    QColor markColour;
};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , separatorSource(new SeparatorWatch(this))
    , model(separatorSource->separator())
{
    setObjectName(fromUtf8(makeUp::windowObjectName()));
    setWindowTitle(fromUtf8(makeUp::windowTitle()));
    keepLegacyTitle(this);
    setFont(uiFont(makeUp::windowFace()));
    // drawn at each size the frame may ask for, not loaded through plugins
    setWindowIcon(applicationIcon());
    connect(separatorSource, &SeparatorWatch::changed, this,
            [this] { respond(model.decimalSeparatorChanged(separatorSource->separator())); });

    createControls();
    createMenus();
    showFirstState();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        model.focusMoved(controlOf(now));
        showSpokenNames();
    });

    const PixelRect client = makeUp::clientArea();
    resize(client.width, client.height + menuBar()->sizeHint().height());
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

// The focus moves as the controls go; the model goes before they do.
MainWindow::~MainWindow()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void MainWindow::createControls()
{
    auto *client = new ClientArea(this);
    client->setObjectName(fromUtf8(objectNames::client));
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    client->installEventFilter(this);

    // created in painting order: a later sibling paints over an earlier one
    valueLine = fixedLabel<ReadableLabel>(client, Control::valueLine);
    shownControls.emplace_back(Control::valueLine, valueLine);
    readableByKeyboard(valueLine);
    valueLine->setWordWrap(false);
    valueLine->setCursor(Qt::IBeamCursor);

    badge = new QLabel(client);
    badge->setObjectName(fromUtf8(makeUp::objectName(Control::badge)));
    badge->setGeometry(toRect(makeUp::geometry(Control::badge)));
    badge->setAccessibleName(fromUtf8(model.accessibleName(Control::badge)));
    shownControls.emplace_back(Control::badge, badge);

    codeBox = fixedLabel<ReadableLabel>(client, Control::codeBox);
    readableByKeyboard(codeBox);
    QPalette printed = codeBox->palette();
    const ControlColours colours = makeUp::colours(Control::codeBox);
    printed.setColor(QPalette::Window, shownColour(colours.background, codeBox->palette()));
    printed.setColor(QPalette::WindowText, shownColour(colours.text, codeBox->palette()));
    codeBox->setPalette(printed);
    codeBox->setAutoFillBackground(true);
    codeBox->setCursor(Qt::ArrowCursor);
    shownControls.emplace_back(Control::codeBox, codeBox);

    chart = new ChartView(QStringLiteral(":/chart.jpg"), QStringLiteral(":/chart@2x.jpg"), client,
                          ChartView::builtInSinglePixels());
    chart->setObjectName(fromUtf8(makeUp::objectName(Control::chart)));
    makeReadable(chart, QAccessible::Client);
    chart->setGeometry(QRect(toRect(makeUp::geometry(Control::chart)).topLeft(), ChartView::logicalSize));
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->setReadableText(fromUtf8(model.accessibleText(Control::chart)));
    chart->setAccessibleDescription(fromUtf8(model.accessibleDescription(Control::chart)));
    shownControls.emplace_back(Control::chart, chart);

    credit = fixedLabel<QLabel>(client, Control::credit);
    credit->setFont(unshaped(credit->font()));
    credit->setText(fromUtf8(model.text(Control::credit)));
    if (makeUp::sizedToText(Control::credit))
        credit->adjustSize();
    shownControls.emplace_back(Control::credit, credit);

    for (const Control control : makeUp::tabOrder()) {
        const FocusMarkDrawing mark = makeUp::focusMarkDrawing(control);
        const QColor colour = shownColour(mark.colour, widget(control)->palette());
        if (mark.byClientArea)
            client->markFocusOf(widget(control), toRects(mark.rects), colour);
        else if (auto *label = dynamic_cast<ReadableLabel *>(widget(control)))
            label->setFocusMark(toRects(mark.rects), colour);
    }

    // keys reach the focused control first; the window's are taken before it sees them
    const std::vector<Control> order = makeUp::tabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        widget(order[i])->installEventFilter(this);
        if (i > 0)
            setTabOrder(widget(order[i - 1]), widget(order[i]));
    }
    widget(order[0])->setFocus();
}

// The popup is named for its title, so that a screen reader can say which
// menu is open.
QMenu *MainWindow::addMenu(MenuId id)
{
    const Menu &content = makeUp::menu(id);
    QMenu *menu = menuBar()->addMenu(fromUtf8(content.title.markedCaption));
    const QString name = fromUtf8(content.title.objectName);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->setAccessibleName(fromUtf8(content.title.caption));
    setSpokenItemName(menu->menuAction(), fromUtf8(content.title.spokenName));
    sayMenuAsItOpens(menu, fromUtf8(content.title.spokenName));
    for (const MenuEntry &entry : content.items) {
        QAction *item = entry.separator ? menu->addSeparator() : menu->addAction(fromUtf8(entry.markedCaption));
        item->setObjectName(fromUtf8(entry.objectName));
        if (!entry.separator)
            setSpokenItemName(item, fromUtf8(entry.spokenName));
        item->setData(QVariant::fromValue(static_cast<qulonglong>(menu->actions().size() - 1)));
    }
    connect(menu, &QMenu::triggered, this, [this, id](QAction *item) { itemChosen(id, item); });
    menu->installEventFilter(this);
    barMenus.emplace_back(id, menu);
    return menu;
}

void MainWindow::createMenus()
{
    menuBar()->setObjectName(fromUtf8(makeUp::menuBarObjectName()));
    addMenu(MenuId::main);
    const std::array<MenuId, 4> ids = makeUp::characterMenus();
    for (std::size_t i = 0; i < ids.size(); ++i)
        characterMenus[i] = addMenu(ids[i]);
    // the bar takes its keys as shortcuts, which a screen reader never hears:
    // to it the last key is still the one before, and a focus event after a
    // Ctrl+V would bring its paste notice again, so a refusal is said in place
    finishMenuBar(menuBar(), [this](char32_t key) { return respond(model.menuAccessKey(key), true); });
    // after the menus have taken the bar's face
    menuBar()->setFont(unshaped(menuBar()->font()));
}

void MainWindow::showFirstState()
{
    badge->setPixmap(QPixmap::fromImage(drawBadge(palette().color(QPalette::Button), devicePixelRatioF())));
    updateActions();
    showTexts();
}

// A disabled menu is disabled as a widget too, so that no key can open it.
void MainWindow::updateActions()
{
    const std::array<MenuId, 4> ids = makeUp::characterMenus();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const bool enabled = model.menuEnabled(ids[i]);
        characterMenus[i]->menuAction()->setEnabled(enabled);
        characterMenus[i]->setEnabled(enabled);
    }
}

void MainWindow::showTexts(std::optional<Control> focusTo)
{
    const std::optional<Control> focusFrom = controlOf(QApplication::focusWidget());
    for (const Control control : {Control::codeBox, Control::valueLine}) {
        const bool saidByName = focusTo && (control == focusTo || control == focusFrom);
        static_cast<ReadableLabel *>(widget(control))->showText(fromUtf8(model.text(control)), saidByName);
    }
    showSpokenNames();
}

void MainWindow::showSpokenNames()
{
    for (const Control control : makeUp::tabOrder()) {
        const std::string said = model.spokenName(control);
        setSpokenName(widget(control), fromUtf8(said), said != model.accessibleName(control));
    }
}

bool MainWindow::respond(const Response &response, bool inPlace)
{
    showSpokenNames(); // an announcement is forgotten at the next event
    if (!response.handled)
        return false;
    if (response.beep)
        QApplication::beep();
    const std::optional<Control> at = controlOf(QApplication::focusWidget());
    QWidget *focused = at ? widget(*at) : nullptr;
    // a refusal is said where the focus is; a change where it goes
    if (focused && !response.announcement.empty()) {
        if (inPlace)
            speakAgainInPlace(focused);
        else
            speakAgain(focused);
    }
    if (response.changed) {
        updateActions();
        showTexts(response.focus);
    }
    if (response.focus)
        focusLater(widget(*response.focus), inPlace);
    if (response.clipboardText)
        QApplication::clipboard()->setText(fromUtf8(*response.clipboardText));
    if (response.openMenu) {
        for (const auto &[id, menu] : barMenus) {
            if (id == *response.openMenu)
                openFromKeyboard(menu);
        }
    }
    if (response.chartLine)
        chart->showLine(*response.chartLine);
    if (response.contextMenu && focused)
        showContextMenu(focused);
    if (response.openWayBack)
        openWayBack();
    if (response.closeWindow)
        close();
    return true;
}

// Its choice is entered as a paste of it would be, once it has closed and
// given the focus back: a screen reader hears no focus event from a window
// that is not yet the active one again, so it waits for the activation (or
// a moment, where the platform never sends one).
void MainWindow::openWayBack()
{
    auto *dialog = new WayBackDialog(model.decimalSeparator(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        chosenMarking = dialog->chosen();
        // the window manager gives the window back its activation; without
        // one (a kiosk, a bare X server) nobody would
        activateWindow();
        if (isActiveWindow())
            enterChosen();
        else
            QTimer::singleShot(500, this, &MainWindow::enterChosen);
    });
    connect(separatorSource, &SeparatorWatch::changed, dialog,
            [this, dialog] { dialog->decimalSeparatorChanged(separatorSource->separator()); });
    dialog->open();
}

// Copy and select all for the focused readable control, under its text.
void MainWindow::showContextMenu(QWidget *control)
{
    if (!contextMenu) {
        contextMenu = new QMenu(this);
        contextMenu->setObjectName(QStringLiteral("context"));
        contextMenu->setFont(menuBar()->font());
        readableHighlight(contextMenu);
        sayMenuAsItOpens(contextMenu, QStringLiteral("Helyi menü"));
        for (const MenuEntry &entry : makeUp::contextMenuItems()) {
            QAction *item = contextMenu->addAction(fromUtf8(entry.markedCaption));
            item->setObjectName(fromUtf8(entry.objectName));
            setSpokenItemName(item, fromUtf8(entry.spokenName));
        }
        // closed without a choice, the focus is where it was and Qt tells
        // nothing of it: a screen reader says the window's activation alone
        connect(contextMenu, &QMenu::triggered, this, [this] { contextChosen = true; });
        connect(contextMenu, &QMenu::aboutToHide, this, [this] {
            contextChosen = false;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!contextChosen && contextTarget && contextTarget->hasFocus() &&
                        !QApplication::activePopupWidget())
                        speakAgain(contextTarget);
                },
                Qt::QueuedConnection);
        });
        const QList<QAction *> items = contextMenu->actions();
        connect(items.value(static_cast<int>(makeUp::ContextItem::copy)), &QAction::triggered, this, [this] {
            const auto *readable = dynamic_cast<const ReadableText *>(contextTarget.data());
            if (readable && contextTarget->hasFocus())
                respond(model.copy(readable->readableSelection().toStdString()));
        });
        connect(items.value(static_cast<int>(makeUp::ContextItem::selectAll)), &QAction::triggered, this, [this] {
            auto *readable = dynamic_cast<ReadableText *>(contextTarget.data());
            if (readable && contextTarget->hasFocus()) {
                readable->selectAll();
                respond(model.selectedAll());
            }
        });
    }
    contextTarget = control;
    contextMenu->popup(control->mapToGlobal(QPoint(0, control->height())));
    // its first item once the window's activation the popup brings is told:
    // told after the item, it had the window's title said after the menu
    QMetaObject::invokeMethod(
        contextMenu,
        [menu = contextMenu] {
            if (menu->isVisible() && !menu->activeAction())
                menu->setActiveAction(menu->actions().value(0));
        },
        Qt::QueuedConnection);
}

// As its access key opens it: shown, its first item chosen, so that a
// screen reader says the menu and the item.
void MainWindow::openFromKeyboard(QMenu *menu)
{
    menuBar()->setActiveAction(menu->menuAction());
    QMetaObject::invokeMethod(
        menu,
        [menu] {
            if (menu->isVisible() && !menu->activeAction())
                menu->setActiveAction(menu->actions().value(0));
        },
        Qt::QueuedConnection);
}

void MainWindow::itemChosen(MenuId menu, const QAction *item)
{
    respond(model.chooseItem(menu, static_cast<std::size_t>(item->data().toULongLong())));
}

QWidget *MainWindow::widget(Control control) const
{
    for (const auto &[shown, widget] : shownControls) {
        if (shown == control)
            return widget;
    }
    return nullptr;
}

std::optional<Control> MainWindow::controlOf(const QWidget *focused) const
{
    for (const Control control : makeUp::tabOrder()) {
        if (focused && widget(control) == focused)
            return control;
    }
    return std::nullopt;
}

// After the menu has closed and given the focus back: a screen reader speaks
// a control when it takes the focus, not when its name changes.
void MainWindow::focusLater(QWidget *changed, bool inPlace)
{
    if (!pendingFocus)
        QMetaObject::invokeMethod(this, &MainWindow::focusChanged, Qt::QueuedConnection);
    pendingFocus = changed;
    pendingInPlace = inPlace;
}

void MainWindow::focusChanged()
{
    QWidget *changed = pendingFocus;
    pendingFocus = nullptr;
    if (!changed)
        return;
    if (changed->hasFocus()) {
        // typed, not picked from a menu: the focus is where it was; after a
        // paste a focus event would bring Orca's own paste notice as well,
        // five words more than the name that says what was pasted
        if (pendingInPlace)
            speakAgainInPlace(changed);
        else
            speakAgain(changed);
        return;
    }
    changed->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::keyPressed(QKeyEvent *event, QWidget *target)
{
    if (QApplication::activePopupWidget())
        return false; // the open menu's own keys rule
    if (event->matches(QKeySequence::Copy)) {
        // what the user selected in the readable control, with the mouse or the caret
        const auto *readable = dynamic_cast<const ReadableText *>(target);
        return respond(model.copy(readable ? readable->readableSelection().toStdString() : std::string()));
    }
    if (event->matches(QKeySequence::Paste))
        return respond(model.paste(QApplication::clipboard()->text(QClipboard::Clipboard).toStdString()), true);
    KeyPress press;
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool shift = held.testFlag(Qt::ShiftModifier);
    // with Shift the reading keys extend the caret's selection, which is the control's
    static const std::pair<int, Key> reading[] = {{Qt::Key_Up, Key::up},         {Qt::Key_Down, Key::down},
                                                  {Qt::Key_Home, Key::home},     {Qt::Key_End, Key::end},
                                                  {Qt::Key_PageUp, Key::pageUp}, {Qt::Key_PageDown, Key::pageDown}};
    press.key = event->key() == Qt::Key_Escape                                ? Key::escape
                : event->key() == Qt::Key_Backspace                           ? Key::backspace
                : event->key() == Qt::Key_F10 && !shift                       ? Key::menuBar
                : event->key() == Qt::Key_F10 || event->key() == Qt::Key_Menu ? Key::contextMenu
                                                                              : Key::character;
    for (const auto &[qtKey, key] : reading) {
        if (event->key() == qtKey && !shift)
            press.key = key;
    }
    press.text = event->text().toStdString();
    press.held = {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
    return respond(model.keyPressed(press));
}

// Which menu opens next is the model's; the bar then opens it as from the
// keyboard.
bool MainWindow::menuArrowPressed(QObject *menu, QKeyEvent *event)
{
    if ((event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) || event->modifiers() != Qt::NoModifier)
        return false;
    for (const auto &[id, shown] : barMenus) {
        if (shown == menu)
            return respond(model.menuArrow(id, event->key() == Qt::Key_Right));
    }
    return false;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (!keyPressed(event, nullptr))
        QMainWindow::keyPressEvent(event);
}

// The middle button pastes the X11 primary selection, wherever in the window
// it is clicked.
bool MainWindow::middleClickPasted(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection() ||
        QApplication::activePopupWidget())
        return false;
    respond(model.paste(QApplication::clipboard()->text(QClipboard::Selection).toStdString()), true);
    return true;
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (!middleClickPasted(event))
        QMainWindow::mouseReleaseEvent(event);
}

// The system bus is not needed for the first frame: it is followed once the
// client area has painted.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(separatorSource, &SeparatorWatch::watchSystemBus, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress && qobject_cast<QMenu *>(watched))
        return menuArrowPressed(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress && watched != centralWidget())
        return keyPressed(static_cast<QKeyEvent *>(event), qobject_cast<QWidget *>(watched));
    if (event->type() == QEvent::MouseButtonRelease && watched != centralWidget())
        return middleClickPasted(static_cast<QMouseEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::enterChosen()
{
    if (const std::optional<std::string> marking = std::exchange(chosenMarking, std::nullopt))
        respond(model.paste(*marking));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        separatorSource->reread();
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        enterChosen();
    QMainWindow::changeEvent(event);
}
