#include "elekt.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "access_keys.h"
#include "badge.h"
#include "chart.h"
#include "marking_tables.h"
#include "menu_bar.h"
#include "pelvora.xpm"
#include "separator_watch.h"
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

// Gives each menu's visible captions their access keys, one level at a time.
void assignAccessKeys(const QList<QAction *> &level)
{
    std::vector<MenuCaption> captions;
    for (const QAction *action : level)
        captions.push_back({action->text(), action->isSeparator()});
    const std::vector<qsizetype> positions = accessKeyPositions(captions);
    for (qsizetype i = 0; i < level.size(); ++i) {
        QAction *action = level[i];
        if (!action->isSeparator())
            action->setText(withMnemonic(action->text(), positions[static_cast<std::size_t>(i)]));
        if (QMenu *submenu = action->menu())
            assignAccessKeys(submenu->actions());
    }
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

} // namespace

TELEKT::TELEKT(QWidget *parent)
    : QMainWindow(parent)
    , separator(new SeparatorWatch(this))
{
    setObjectName(QStringLiteral("ELEKT"));
    setWindowTitle(QStringLiteral("Pelvora kódok"));
    keepLegacyTitle(this);
    setFont(uiFont(11));
    // parsed straight from the compiled-in XPM: loading a file would first
    // look through the image format and icon engine plugins
    setWindowIcon(QIcon(QPixmap::fromImage(QImage(pelvora))));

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
    Label1->setWordWrap(false);
    Label1->setAccessibleDescription(QStringLiteral("A megfejtett kapacitás és feszültség"));

    Kep = new QLabel(client);
    Kep->setObjectName(QStringLiteral("Kep"));
    Kep->setGeometry(96, 8, 110, 50);
    Kep->setAccessibleName(QStringLiteral("Kondenzátor"));

    Label4 = fixedLabel(client, "Label4", QRect(142, 21, 48, 24), uiFont(19, true));
    // a white label printed on a black part: black on white in every colour scheme
    QPalette printed = Label4->palette();
    printed.setColor(QPalette::Window, Qt::white);
    printed.setColor(QPalette::WindowText, Qt::black);
    Label4->setPalette(printed);
    Label4->setAutoFillBackground(true);
    Label4->setAccessibleDescription(QStringLiteral("A kondenzátorra nyomtatott jelölés"));

    Image1 = new ChartView(QStringLiteral(":/chart.jpg"), QStringLiteral(":/chart@2x.jpg"), client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(QPoint(24, 104), ChartView::logicalSize));
    Image1->setAccessibleName(QStringLiteral("Magyarázó táblázat"));
    Image1->setAccessibleDescription(
        QStringLiteral("Mértékegységek, a feszültségbetűk és három megfejtett példa"));

    Label2 = fixedLabel(client, "Label2", QRect(88, 404, 158, 16), uiFont(13, true, true));
    Label2->setText(QStringLiteral("Kondenzátorjelölés-fejtő"));
    Label2->adjustSize();

    showCode();
}

QMenu *TELEKT::addCharacterMenu(const QString &name, const QString &caption)
{
    QMenu *menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

void TELEKT::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("Menu"));

    QMenu *menu = addCharacterMenu(QStringLiteral("MEN1"), QStringLiteral("MENÜ"));
    QAction *clear = menu->addAction(QStringLiteral("Törlés"));
    clear->setObjectName(QStringLiteral("rls2"));
    menu->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction *exit = menu->addAction(QStringLiteral("Kilépés"));
    exit->setObjectName(QStringLiteral("Kilps1"));
    connect(clear, &QAction::triggered, this, &TELEKT::ClearClick);
    connect(exit, &QAction::triggered, this, &TELEKT::ExitClick);

    ka1 = addCharacterMenu(QStringLiteral("ka1"), QStringLiteral("1.karakter"));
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
        *m.menu = addCharacterMenu(QLatin1String(m.name), QLatin1String(m.caption));
        for (int d = m.position.first; d <= m.position.last; ++d) {
            QAction *item = (*m.menu)->addAction(QString::number(d));
            item->setObjectName(QString::fromUtf8(m.position.itemPrefix.data(), m.position.itemPrefix.size()) +
                                QString::number(d));
            m.items.push_back(item);
        }
        connect(*m.menu, &QMenu::triggered, this, m.handler);
    }

    assignAccessKeys(menuBar()->actions());
    finishMenuBar(menuBar());
}

void TELEKT::FormCreate()
{
    Kep->setPixmap(QPixmap::fromImage(drawBadge(palette().color(QPalette::Button), devicePixelRatioF())));
    entry.ResetValues();
    updateActions();
}

// The enabled character menu is the code entry's stage made visible. A
// disabled menu is disabled as a widget too, so that no key can open it.
void TELEKT::updateActions()
{
    const TDecodeStage stages[] = {TDecodeStage::dsVoltage, TDecodeStage::dsFirstDigit,
                                   TDecodeStage::dsSecondDigit, TDecodeStage::dsExponent};
    QMenu *menus[] = {ka1, ka2, ka3, ka4};
    for (int i = 0; i < 4; ++i) {
        const bool current = entry.Stage == stages[i];
        menus[i]->menuAction()->setEnabled(current);
        menus[i]->setEnabled(current);
    }
}

void TELEKT::showCode()
{
    const QString code = QString::fromStdString(entry.CodeText);
    Label4->setText(code);
    Label4->setAccessibleName(code.isEmpty() ? QStringLiteral("Kód: üres") : QStringLiteral("Kód: ") + code);
    Label1->setAccessibleName(Label1->text().isEmpty() ? QStringLiteral("Érték: még nincs") : Label1->text());
}

void TELEKT::Sav1Click(QAction *sender)
{
    const int row = indexOf(voltageItems, sender);
    if (row < 0 || entry.Stage != TDecodeStage::dsVoltage)
        return;
    entry.ChooseVoltage(VoltageCodes[static_cast<std::size_t>(row)]);
    updateActions();
    showCode();
}

void TELEKT::Sav2Click(QAction *sender)
{
    const int i = indexOf(firstDigitItems, sender);
    if (i < 0 || entry.Stage != TDecodeStage::dsFirstDigit)
        return;
    entry.ChooseFirstDigit(FirstDigits.first + i);
    updateActions();
    showCode();
}

void TELEKT::Sav3Click(QAction *sender)
{
    const int i = indexOf(secondDigitItems, sender);
    if (i < 0 || entry.Stage != TDecodeStage::dsSecondDigit)
        return;
    entry.ChooseSecondDigit(SecondDigits.first + i);
    updateActions();
    showCode();
}

void TELEKT::Sav4Click(QAction *sender)
{
    const int i = indexOf(exponentItems, sender);
    if (i < 0 || entry.Stage != TDecodeStage::dsExponent)
        return;
    entry.ChooseExponent(ExponentDigits.first + i);
    updateActions();
    Label1->setText(QString::fromStdString(BuildValueLine(entry.Capacitance, entry.VoltageText,
                                                          Label1->text().toStdString(),
                                                          separator->separator())));
    showCode();
}

void TELEKT::ClearClick()
{
    entry.Clear();
    updateActions();
    Label1->clear();
    showCode();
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
    return QMainWindow::eventFilter(watched, event);
}

void TELEKT::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        separator->reread();
    QMainWindow::changeEvent(event);
}
