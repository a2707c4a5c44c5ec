#include "elekt.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTextDocument>

#include "access_keys.h"
#include "application.h"
#include "badge.h"
#include "chart.h"
#include "chart_text.h"
#include "key_entry.h"
#include "marking_tables.h"
#include "menu_bar.h"
#include "separator_watch.h"
#include "spoken_label.h"
#include "value_line.h"
#include "x11_title.h"

namespace {

// The layout is fixed in pixels: faces of 11 to 19 px, a 346 px menu bar, a
// 337 px value line. Liberation Sans and Arimo share Arial's metrics, with
// which "4.karakter" still fits on the bar and the longest value line in its
// label at these sizes.
QFont uiFont(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QLabel *fixedLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The index of `sender` among `items`, as the handlers tell their items apart.
int indexOf(const std::vector<QAction *> &items, const QAction *sender)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == sender)
            return static_cast<int>(i);
    }
    return -1;
}

// A menu's caption as it is shown, without the access-key marker.
QString plainCaption(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Says the article as the ordinal is read: "az 1." (egy), "a 2." (kettő).
QString withArticle(const QString &caption)
{
    return (caption.startsWith(u'1') || caption.startsWith(u'5') ? QStringLiteral("az ") : QStringLiteral("a ")) +
           caption;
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
    setObjectName(QStringLiteral("ELEKT"));
    setWindowTitle(QStringLiteral("Pelvora kódok"));
    keepLegacyTitle(this);
    setFont(uiFont(11));
    // drawn at each size the frame may ask for, not loaded through plugins
    setWindowIcon(applicationIcon());

    createControls();
    createMenus();
    FormCreate();

    resize(346, 422 + menuBar()->sizeHint().height());
    if (const QScreen *desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

void TELEKT::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette face = client->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    client->setPalette(face);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    client->installEventFilter(this);

    // created in painting order: a later sibling paints over an earlier one
    Label1 = fixedLabel(client, "Label1", QRect(8, 72, 337, 25), uiFont(16, true));
    makeSpokenLabel(Label1); // before anything asks for its accessible interface
    Label1->setWordWrap(false);
    Label1->setAccessibleDescription(QStringLiteral("A megfejtett kapacitás és feszültség"));
    selectableByKeyboard(Label1, Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Label1->setCursor(Qt::IBeamCursor);

    Kep = new QLabel(client);
    Kep->setObjectName(QStringLiteral("Kep"));
    Kep->setGeometry(96, 8, 110, 50);
    Kep->setAccessibleName(QStringLiteral("Kondenzátor"));

    Label4 = fixedLabel(client, "Label4", QRect(142, 21, 48, 24), uiFont(19, true));
    makeSpokenLabel(Label4);
    // a white label printed on a black part: black on white in every colour scheme
    QPalette printed = Label4->palette();
    printed.setColor(QPalette::Window, Qt::white);
    printed.setColor(QPalette::WindowText, Qt::black);
    Label4->setPalette(printed);
    Label4->setAutoFillBackground(true);
    Label4->setAccessibleDescription(QStringLiteral("A kondenzátorra nyomtatott jelölés"));
    selectableByKeyboard(Label4, Qt::TextSelectableByKeyboard);

    Image1 = new ChartView(QStringLiteral(":/chart.jpg"), QStringLiteral(":/chart@2x.jpg"), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(24, 104), ChartView::logicalSize));
    Image1->setAccessibleName(QStringLiteral("Magyarázó táblázat"));
    Image1->setAccessibleDescription(chartText());
    Image1->setFocusPolicy(Qt::StrongFocus);

    Label2 = fixedLabel(client, "Label2", QRect(88, 404, 158, 16), uiFont(13, true, true));
    Label2->setText(QStringLiteral("Kondenzátorjelölés-fejtő"));
    Label2->adjustSize();

    // the code box, the value line and the chart's text, in reading order
    for (QWidget *control :
         {static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label1), static_cast<QWidget *>(Image1)}) {
        control->installEventFilter(this);
    }
    setTabOrder(Label4, Label1);
    setTabOrder(Label1, Image1);
    Label4->setFocus();
}

// The popup is named for its title, so that a screen reader can say which
// menu is open.
QMenu *TELEKT::addMenuToBar(const QString &name, const QString &caption)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->setAccessibleName(caption);
    return menu;
}

void TELEKT::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("Menu"));

    QMenu *menu = addMenuToBar(QStringLiteral("MEN1"), QStringLiteral("MENÜ"));
    QAction *clear = menu->addAction(QStringLiteral("Törlés"));
    clear->setObjectName(QStringLiteral("rls2"));
    clearItem = clear;
    menu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = menu->addAction(QStringLiteral("Kilépés"));
    exit->setObjectName(QStringLiteral("Kilps1"));
    connect(clear, &QAction::triggered, this, &TELEKT::ClearClick);
    connect(exit, &QAction::triggered, this, &TELEKT::ExitClick);

    ka1 = addMenuToBar(QStringLiteral("ka1"), QStringLiteral("1.karakter"));
    for (const TVoltageCode &row : VoltageCodes) {
        QAction *item = ka1->addAction(QString::fromUtf8(row.caption.data(), row.caption.size()));
        item->setObjectName(QString::fromUtf8(row.itemName.data(), row.itemName.size()));
        voltageItems.push_back(item);
    }
    connect(ka1, &QMenu::triggered, this, &TELEKT::Sav1Click);

    struct DigitMenu {
        QMenu **menu;
        const char *name;
        const char *caption;
        const DigitPosition &position;
        std::vector<QAction *> &items;
        void (TELEKT::*handler)(QAction *);
    };
    const DigitMenu digitMenus[] = {
        {&ka2, "ka2", "2.karakter", FirstDigits, firstDigitItems, &TELEKT::Sav2Click},
        {&ka3, "ka3", "3.karakter", SecondDigits, secondDigitItems, &TELEKT::Sav3Click},
        {&ka4, "ka4", "4.karakter", ExponentDigits, exponentItems, &TELEKT::Sav4Click},
    };
    for (const DigitMenu &m : digitMenus) {
        *m.menu = addMenuToBar(QLatin1String(m.name), QLatin1String(m.caption));
        for (int d = m.position.first; d <= m.position.last; ++d) {
            QAction *item = (*m.menu)->addAction(QString::number(d));
            item->setObjectName(QString::fromUtf8(m.position.itemPrefix.data(), m.position.itemPrefix.size()) +
                                QString::number(d));
            m.items.push_back(item);
        }
        connect(*m.menu, &QMenu::triggered, this, m.handler);
    }

    assignAccessKeys(menuBar()->actions());
    // a disabled menu's key: the focused box says again which menu comes next
    finishMenuBar(menuBar(), [this] {
        QApplication::beep();
        if (auto *focused = qobject_cast<QLabel *>(QApplication::focusWidget()); focused && focused->window() == this)
            speakAgain(focused);
    });
}

void TELEKT::FormCreate()
{
    Kep->setPixmap(QPixmap::fromImage(drawBadge(palette().color(QPalette::Button), devicePixelRatioF())));
    entry.ResetValues();
    updateActions();
    showCodeAndNames();
}

// The enabled character menu is the code entry's stage made visible. A
// disabled menu is disabled as a widget too, so that no key can open it.
void TELEKT::updateActions()
{
    const TDecodeStage stages[] = {TDecodeStage::dsVoltage, TDecodeStage::dsFirstDigit, TDecodeStage::dsSecondDigit,
                                   TDecodeStage::dsExponent};
    QMenu *menus[] = {ka1, ka2, ka3, ka4};
    for (int i = 0; i < 4; ++i) {
        const bool current = entry.Stage == stages[i];
        menus[i]->menuAction()->setEnabled(current);
        menus[i]->setEnabled(current);
    }
}

// The code box's text, and what a screen reader says for the code box and the
// value line: the code with its voltage (e and E sound alike) and which menu
// comes next, with its key.
void TELEKT::showCodeAndNames()
{
    const QString code = QString::fromStdString(entry.CodeText);
    Label4->setText(code);
    if (replaying)
        return;
    QString spoken = QStringLiteral("Kód: ");
    if (code.isEmpty()) {
        spoken += QStringLiteral("üres");
    } else {
        spoken += code + QStringLiteral(" (") + QString::fromStdString(entry.VoltageText).trimmed() + u')';
    }
    const QMenu *menus[] = {ka1, ka2, ka3, ka4};
    const QMenu *next = nullptr;
    for (const QMenu *menu : menus) {
        if (menu->menuAction()->isEnabled())
            next = menu;
    }
    if (next) {
        const QString caption = next->menuAction()->text();
        spoken += QStringLiteral("; következik ") + withArticle(plainCaption(caption)) + QStringLiteral(", ") +
                  QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
    } else {
        spoken += QStringLiteral("; kész, a karaktermenük tiltva; újrakezdés: ") +
                  QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
    }
    Label4->setAccessibleName(spoken);
    Label1->setAccessibleName(Label1->text().isEmpty() ? QStringLiteral("Érték: még nincs") : Label1->text());
    hideTextCursor(Label4);
    hideTextCursor(Label1);
}

// What the four handlers share. An item of another menu reaching a handler is
// a wiring fault and asserts; an item of this menu in another stage (a stale
// trigger) is ignored, as the menus' enablement intends.
bool TELEKT::pickedInStage(const std::vector<QAction *> &items, const QAction *sender, TDecodeStage stage, int &index)
{
    index = indexOf(items, sender);
    Q_ASSERT_X(index >= 0, "TELEKT", "an item reached the handler of another menu");
    return index >= 0 && entry.Stage == stage;
}

void TELEKT::characterChosen(QWidget *changed)
{
    updateActions();
    showCodeAndNames();
    focusLater(changed);
}

void TELEKT::Sav1Click(QAction *sender)
{
    int row = 0;
    if (!pickedInStage(voltageItems, sender, TDecodeStage::dsVoltage, row))
        return;
    entry.ChooseVoltage(VoltageCodes[static_cast<std::size_t>(row)]);
    characterChosen(Label4);
}

void TELEKT::Sav2Click(QAction *sender)
{
    int i = 0;
    if (!pickedInStage(firstDigitItems, sender, TDecodeStage::dsFirstDigit, i))
        return;
    entry.ChooseFirstDigit(FirstDigits.first + i);
    characterChosen(Label4);
}

void TELEKT::Sav3Click(QAction *sender)
{
    int i = 0;
    if (!pickedInStage(secondDigitItems, sender, TDecodeStage::dsSecondDigit, i))
        return;
    entry.ChooseSecondDigit(SecondDigits.first + i);
    characterChosen(Label4);
}

void TELEKT::Sav4Click(QAction *sender)
{
    int i = 0;
    if (!pickedInStage(exponentItems, sender, TDecodeStage::dsExponent, i))
        return;
    entry.ChooseExponent(ExponentDigits.first + i);
    Label1->setText(QString::fromStdString(
        BuildValueLine(entry.Capacitance, entry.VoltageText, Label1->text().toStdString(), separator->separator())));
    characterChosen(Label1);
}

void TELEKT::ClearClick()
{
    entry.Clear();
    updateActions();
    Label1->clear();
    showCodeAndNames();
    focusLater(Label4);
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
        speakAgain(static_cast<QLabel *>(changed));
        return;
    }
    changed->setFocus(Qt::OtherFocusReason);
}

QAction *TELEKT::itemForTyped(QChar typed) const
{
    const auto digitItem = [&](const DigitPosition &position, const std::vector<QAction *> &items) -> QAction * {
        const int d = digitForTyped(typed);
        return position.accepts(d) ? items[static_cast<std::size_t>(d - position.first)] : nullptr;
    };
    switch (entry.Stage) {
    case TDecodeStage::dsVoltage:
        if (const TVoltageCode *row = voltageForTyped(typed))
            return voltageItems[static_cast<std::size_t>(row - VoltageCodes.data())];
        return nullptr;
    case TDecodeStage::dsFirstDigit:
        return digitItem(FirstDigits, firstDigitItems);
    case TDecodeStage::dsSecondDigit:
        return digitItem(SecondDigits, secondDigitItems);
    case TDecodeStage::dsExponent:
        return digitItem(ExponentDigits, exponentItems);
    case TDecodeStage::dsDone:
        break;
    }
    return nullptr;
}

// Starts over and gives the characters to the menu items in order.
// Precondition: the menus can form them (pastedMarking accepts them).
void TELEKT::replay(const QString &characters)
{
    // one announcement for the result, not one for each step
    replaying = true;
    clearItem->trigger();
    for (const QChar c : characters) {
        QAction *item = itemForTyped(c);
        Q_ASSERT(item);
        if (item)
            item->trigger();
    }
    replaying = false;
    showCodeAndNames();
}

void TELEKT::takeBack()
{
    QString rest = QString::fromStdString(entry.CodeText);
    if (rest.isEmpty()) {
        QApplication::beep();
        return;
    }
    rest.chop(1);
    replay(rest);
}

void TELEKT::paste(const QString &text)
{
    if (const std::optional<QString> marking = pastedMarking(text))
        replay(*marking);
    else
        QApplication::beep();
}

void TELEKT::copyResult()
{
    if (entry.Stage == TDecodeStage::dsDone)
        QApplication::clipboard()->setText(copiedLine(Label4->text(), Label1->text()));
}

bool TELEKT::enterKey(QKeyEvent *event, QWidget *target)
{
    if (QApplication::activePopupWidget())
        return false; // the open menu's own keys rule
    if (event->matches(QKeySequence::Copy)) {
        // a selection the user made in a label is what they mean to copy
        if (auto *label = qobject_cast<QLabel *>(target); label && label->hasSelectedText())
            return false;
        copyResult();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    }
    const Qt::KeyboardModifiers chord =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (chord != Qt::NoModifier)
        return false; // Alt opens the menus; other chords are not ours
    switch (event->key()) {
    case Qt::Key_Escape:
        clearItem->trigger();
        return true;
    case Qt::Key_Backspace:
        takeBack();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text[0].isPrint())
        return false; // Tab, arrows and the like move the focus or the cursor
    if (QAction *item = itemForTyped(text[0]))
        item->trigger();
    else
        QApplication::beep();
    return true;
}

void TELEKT::keyPressEvent(QKeyEvent *event)
{
    if (!enterKey(event, nullptr))
        QMainWindow::keyPressEvent(event);
}

// The middle button pastes the X11 primary selection, wherever in the window
// it is clicked.
bool TELEKT::middleClickPasted(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection() ||
        QApplication::activePopupWidget())
        return false;
    paste(QApplication::clipboard()->text(QClipboard::Selection));
    return true;
}

void TELEKT::mouseReleaseEvent(QMouseEvent *event)
{
    if (!middleClickPasted(event))
        QMainWindow::mouseReleaseEvent(event);
}

void TELEKT::ExitClick()
{
    close();
}

// The system bus is not needed for the first frame: it is followed once the
// client area has painted.
bool TELEKT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(separator, &SeparatorWatch::watchSystemBus, Qt::QueuedConnection);
    }
    // keys reach the focused control first; ours are taken before it sees them
    if (event->type() == QEvent::KeyPress && watched != centralWidget())
        return enterKey(static_cast<QKeyEvent *>(event), qobject_cast<QWidget *>(watched));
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
