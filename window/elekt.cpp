#include "elekt.h"

#include <QAbstractTextDocumentLayout>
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
#include <QScreen>
#include <QTextDocument>

#include "application.h"
#include "badge.h"
#include "chart.h"
#include "menu_bar.h"
#include "object_names.h"
#include "separator_watch.h"
#include "spoken_label.h"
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

QLabel *fixedLabel(QWidget *parent, Control control)
{
    auto *label = new QLabel(parent);
    label->setObjectName(fromUtf8(WindowModel::objectName(control)));
    label->setGeometry(toRect(WindowModel::geometry(control)));
    label->setFont(uiFont(WindowModel::face(control)));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A focused label is selectable text for a screen reader, and its blinking
// text cursor would paint over the white box and the value line. The label
// lays its text out anew at each change, so this follows every change.
void hideTextCursor(QLabel *label)
{
    if (auto *document = label->findChild<QTextDocument *>())
        document->documentLayout()->setProperty("cursorWidth", 0);
}

void selectableByKeyboard(QLabel *label, Qt::TextInteractionFlags flags)
{
    label->setTextInteractionFlags(flags);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setCursor(Qt::ArrowCursor);
}

} // namespace

TELEKT::TELEKT(QWidget *parent)
    : QMainWindow(parent)
    , separator(new SeparatorWatch(this))
{
    setObjectName(fromUtf8(WindowModel::windowObjectName()));
    setWindowTitle(fromUtf8(WindowModel::windowTitle()));
    keepLegacyTitle(this);
    setFont(uiFont(WindowModel::windowFace()));
    // drawn at each size the frame may ask for, not loaded through plugins
    setWindowIcon(applicationIcon());
    model.decimalSeparatorChanged(separator->separator());
    connect(separator, &SeparatorWatch::changed, this,
            [this] { present(model.decimalSeparatorChanged(separator->separator())); });

    createControls();
    createMenus();
    FormCreate();

    const PixelRect client = WindowModel::clientArea();
    resize(client.width, client.height + menuBar()->sizeHint().height());
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

void TELEKT::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(fromUtf8(objectNames::client));
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    client->installEventFilter(this);

    // created in painting order: a later sibling paints over an earlier one
    valueLine = fixedLabel(client, Control::valueLine);
    makeSpokenLabel(valueLine); // before anything asks for its accessible interface
    valueLine->setWordWrap(false);
    selectableByKeyboard(valueLine, Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    valueLine->setCursor(Qt::IBeamCursor);

    badge = new QLabel(client);
    badge->setObjectName(fromUtf8(WindowModel::objectName(Control::badge)));
    badge->setGeometry(toRect(WindowModel::geometry(Control::badge)));

    codeBox = fixedLabel(client, Control::codeBox);
    makeSpokenLabel(codeBox);
    // a white label printed on a black part: black on white in every colour scheme
    QPalette printed = codeBox->palette();
    printed.setColor(QPalette::Window, Qt::white);
    printed.setColor(QPalette::WindowText, Qt::black);
    codeBox->setPalette(printed);
    codeBox->setAutoFillBackground(true);
    selectableByKeyboard(codeBox, Qt::TextSelectableByKeyboard);

    chart = new ChartView(QStringLiteral(":/chart.jpg"), QStringLiteral(":/chart@2x.jpg"), client);
    chart->setObjectName(fromUtf8(WindowModel::objectName(Control::chart)));
    chart->setGeometry(QRect(toRect(WindowModel::geometry(Control::chart)).topLeft(), ChartView::logicalSize));
    chart->setFocusPolicy(Qt::StrongFocus);

    credit = fixedLabel(client, Control::credit);
    credit->setFont(unshaped(credit->font()));
    credit->setText(fromUtf8(model.text(Control::credit)));
    credit->adjustSize();

    for (const Control control : {Control::badge, Control::codeBox, Control::valueLine, Control::chart}) {
        if (const std::string name = model.accessibleName(control); !name.empty())
            widget(control)->setAccessibleName(fromUtf8(name));
        if (const std::string description = model.accessibleDescription(control); !description.empty())
            widget(control)->setAccessibleDescription(fromUtf8(description));
    }
    // keys reach the focused control first; the window's are taken before it sees them
    const std::array<Control, 3> order = WindowModel::tabOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        widget(order[i])->installEventFilter(this);
        if (i > 0)
            setTabOrder(widget(order[i - 1]), widget(order[i]));
    }
    widget(order[0])->setFocus();
}

// The popup is named for its title, so that a screen reader can say which
// menu is open.
QMenu *TELEKT::addMenu(MenuId id)
{
    const Menu &content = WindowModel::menu(id);
    QMenu *menu = menuBar()->addMenu(fromUtf8(content.title.markedCaption));
    const QString name = fromUtf8(content.title.objectName);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->setAccessibleName(fromUtf8(content.title.caption));
    for (const MenuEntry &entry : content.items) {
        QAction *item = entry.separator ? menu->addSeparator() : menu->addAction(fromUtf8(entry.markedCaption));
        item->setObjectName(fromUtf8(entry.objectName));
        item->setData(QVariant::fromValue(static_cast<qulonglong>(menu->actions().size() - 1)));
    }
    connect(menu, &QMenu::triggered, this, [this, id](QAction *item) { itemChosen(id, item); });
    return menu;
}

void TELEKT::createMenus()
{
    menuBar()->setObjectName(fromUtf8(WindowModel::menuBarObjectName()));
    addMenu(MenuId::main);
    const std::array<MenuId, 4> ids = WindowModel::characterMenus();
    for (std::size_t i = 0; i < ids.size(); ++i)
        characterMenus[i] = addMenu(ids[i]);
    finishMenuBar(menuBar(), [this] { present(model.disabledMenuKey()); });
    // after the menus have taken the bar's face
    menuBar()->setFont(unshaped(menuBar()->font()));
}

void TELEKT::FormCreate()
{
    badge->setPixmap(QPixmap::fromImage(drawBadge(palette().color(QPalette::Button), devicePixelRatioF())));
    updateActions();
    showTexts();
}

// A disabled menu is disabled as a widget too, so that no key can open it.
void TELEKT::updateActions()
{
    const std::array<MenuId, 4> ids = WindowModel::characterMenus();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const bool enabled = model.menuEnabled(ids[i]);
        characterMenus[i]->menuAction()->setEnabled(enabled);
        characterMenus[i]->setEnabled(enabled);
    }
}

void TELEKT::showTexts()
{
    for (const Control control : {Control::codeBox, Control::valueLine}) {
        auto *label = static_cast<QLabel *>(widget(control));
        if (const QString text = fromUtf8(model.text(control)); label->text() != text)
            label->setText(text);
        label->setAccessibleName(fromUtf8(model.accessibleName(control)));
        hideTextCursor(label);
    }
}

bool TELEKT::present(const Response &response)
{
    if (!response.handled)
        return false;
    if (response.beep)
        QApplication::beep();
    if (response.repeatFocused) {
        if (auto *focused = qobject_cast<QLabel *>(QApplication::focusWidget()); focused && focused->window() == this)
            speakAgain(focused);
    }
    if (response.changed) {
        updateActions();
        showTexts();
    }
    if (response.focus)
        focusLater(widget(*response.focus));
    if (response.clipboardText)
        QApplication::clipboard()->setText(fromUtf8(*response.clipboardText));
    if (response.closeWindow)
        close();
    return true;
}

void TELEKT::itemChosen(MenuId menu, const QAction *item)
{
    present(model.chooseItem(menu, static_cast<std::size_t>(item->data().toULongLong())));
}

QWidget *TELEKT::widget(Control control) const
{
    switch (control) {
    case Control::valueLine:
        return valueLine;
    case Control::badge:
        return badge;
    case Control::codeBox:
        return codeBox;
    case Control::chart:
        return chart;
    case Control::credit:
        return credit;
    }
    return nullptr;
}

// After the menu has closed and given the focus back: a screen reader speaks
// a control when it takes the focus, not when its name changes.
void TELEKT::focusLater(QWidget *changed)
{
    if (!pendingFocus)
        QMetaObject::invokeMethod(this, &TELEKT::focusChanged, Qt::QueuedConnection);
    pendingFocus = changed;
}

void TELEKT::focusChanged()
{
    QWidget *changed = pendingFocus;
    pendingFocus = nullptr;
    if (!changed)
        return;
    if (changed->hasFocus()) {
        // typed, not picked from a menu: the focus is where it was
        if (auto *label = qobject_cast<QLabel *>(changed))
            speakAgain(label);
        return;
    }
    changed->setFocus(Qt::OtherFocusReason);
}

bool TELEKT::keyPressed(QKeyEvent *event, QWidget *target)
{
    if (QApplication::activePopupWidget())
        return false; // the open menu's own keys rule
    if (event->matches(QKeySequence::Copy)) {
        const auto *label = qobject_cast<QLabel *>(target);
        return present(model.copy(label && label->hasSelectedText()));
    }
    if (event->matches(QKeySequence::Paste))
        return present(model.paste(QApplication::clipboard()->text(QClipboard::Clipboard).toStdString()));
    KeyPress press;
    press.key = event->key() == Qt::Key_Escape      ? Key::escape
                : event->key() == Qt::Key_Backspace ? Key::backspace
                                                    : Key::character;
    press.text = event->text().toStdString();
    press.chord =
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)) != Qt::NoModifier;
    return present(model.keyPressed(press));
}

void TELEKT::keyPressEvent(QKeyEvent *event)
{
    if (!keyPressed(event, nullptr))
        QMainWindow::keyPressEvent(event);
}

// The middle button pastes the X11 primary selection, wherever in the window
// it is clicked.
bool TELEKT::middleClickPasted(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection() ||
        QApplication::activePopupWidget())
        return false;
    present(model.paste(QApplication::clipboard()->text(QClipboard::Selection).toStdString()));
    return true;
}

void TELEKT::mouseReleaseEvent(QMouseEvent *event)
{
    if (!middleClickPasted(event))
        QMainWindow::mouseReleaseEvent(event);
}

// The system bus is not needed for the first frame: it is followed once the
// client area has painted.
bool TELEKT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(separator, &SeparatorWatch::watchSystemBus, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress && watched != centralWidget())
        return keyPressed(static_cast<QKeyEvent *>(event), qobject_cast<QWidget *>(watched));
    if (event->type() == QEvent::MouseButtonRelease && watched != centralWidget())
        return middleClickPasted(static_cast<QMouseEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}

void TELEKT::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        separator->reread();
    QMainWindow::changeEvent(event);
}
