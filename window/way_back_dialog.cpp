/*
 * Shows an entry and a list of answers and leaves the decisions to the model. Edits, keys, double
 * clicks and taps are passed to the model, and respond carries out the WayBackResponse that comes
 * back: sound, list, spoken names, focus, clipboard and closing. Focus changes go to the model
 * too, so that it knows whether the entry or a certain row is current. List rows and the model's
 * lines share the same indexes, which the conversions between them rely on.
 */
#include "way_back_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "readable_text.h"

namespace {

// The length is passed on because a string_view need not end in a null character.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect toRect(const PixelRect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

// Copy is tested first, since its Ctrl would otherwise be turned away by the modifier check. Shift
// is not checked, so Shift+Enter counts as Enter.
std::optional<WayBackKey> keyOf(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        return WayBackKey::copy;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return WayBackKey::enter;
    case Qt::Key_Escape:
        return WayBackKey::escape;
    case Qt::Key_Up:
        return WayBackKey::up;
    case Qt::Key_Down:
        return WayBackKey::down;
    case Qt::Key_Home:
        return WayBackKey::home;
    case Qt::Key_End:
        return WayBackKey::end;
    default:
        return std::nullopt;
    }
}

} // namespace

WayBackDialog::WayBackDialog(const std::string &decimalSeparator, QWidget *parent)
    : QDialog(parent)
    , model(decimalSeparator)
{
    setObjectName(fromUtf8(wayBackMakeUp::windowObjectName()));
    setWindowTitle(fromUtf8(wayBackMakeUp::title()));
    if (parent) {
        setFont(parent->font());
        setWindowIcon(parent->windowIcon());
    }
    const PixelRect client = wayBackMakeUp::clientArea();
    setFixedSize(client.width, client.height);

    label = new QLabel(fromUtf8(wayBackMakeUp::labelText()), this);
    label->setObjectName(fromUtf8(wayBackMakeUp::labelObjectName()));
    label->setGeometry(toRect(wayBackMakeUp::labelGeometry()));

    entry = new QLineEdit(this);
    entry->setObjectName(fromUtf8(wayBackMakeUp::entryObjectName()));
    entry->setGeometry(toRect(wayBackMakeUp::entryGeometry()));
    label->setBuddy(entry);
    // a screen reader names the entry by its label: the label's words, not
    // its letters ("4,7uF 10V")
    label->setAccessibleName(fromUtf8(wayBackMakeUp::entryAccessibleName()));

    lines = new QListWidget(this);
    lines->setObjectName(fromUtf8(wayBackMakeUp::linesObjectName()));
    lines->setGeometry(toRect(wayBackMakeUp::linesGeometry()));
    lines->setAccessibleName(fromUtf8(wayBackMakeUp::linesAccessibleName()));
    lines->setFocusPolicy(Qt::StrongFocus);

    // The list gets its keys itself, but mouse events arrive at its viewport, so both need the
    // filter.
    for (QWidget *part : {static_cast<QWidget *>(entry), static_cast<QWidget *>(lines), lines->viewport()})
        part->installEventFilter(this);
    // textEdited reports the user's edits, not text set by code, so a setText would not reach the
    // model.
    connect(entry, &QLineEdit::textEdited, this,
            [this](const QString &text) { respond(model.edited(text.toStdString())); });
    connect(lines, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { respond(model.chooseLine(static_cast<std::size_t>(lines->row(item)))); });
    // This signal covers the whole application, hence the comparison with the dialog's own widgets
    // in focusChanged.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
    showSpokenNames();
    entry->setFocus();
}

// The focus moves as the parts go; the dialog is no longer told.
WayBackDialog::~WayBackDialog()
{
    // Without this, the connection would last until the QObject base is destroyed. The child
    // widgets go before that, when the model is already gone, and a focus change then would reach
    // a dead member.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void WayBackDialog::decimalSeparatorChanged(const std::string &decimalSeparator)
{
    respond(model.decimalSeparatorChanged(decimalSeparator));
}

// The order matters: rows are rebuilt before one is made current, names are updated before the
// focus moves so that the new name is what gets read, and closing comes last.
void WayBackDialog::respond(const WayBackResponse &response)
{
    if (response.beep)
        QApplication::beep();
    // what the last event did, for a tool that cannot hear the alert (the
    // offscreen platform drops it)
    setProperty("pelvoraRefused", response.beep);
    if (response.changed) {
        showLines();
        lines->setAccessibleDescription(fromUtf8(model.spokenAnswer()));
    }
    showSpokenNames();
    if (response.focusLine) {
        // The row is set before the focus, so that focusChanged finds it and reports the right
        // line to the model.
        lines->setCurrentRow(static_cast<int>(*response.focusLine));
        lines->setFocus(Qt::OtherFocusReason);
    }
    if (response.focusEntry)
        entry->setFocus(Qt::OtherFocusReason);
    if (response.clipboardText)
        QApplication::clipboard()->setText(fromUtf8(*response.clipboardText));
    // said in place: a refusal, Enter's answer, a copy
    if (!response.changed && !response.announcement.empty())
        speakFocusedAgain();
    // The choice is stored before done(), which ends the dialog and lets its caller go on.
    if (response.close) {
        choice = response.chosen;
        done(choice ? QDialog::Accepted : QDialog::Rejected);
    }
}

void WayBackDialog::showLines()
{
    // Keeps the list's own signals from going out while its rows are replaced. clear() deletes the
    // old items, so no pointer to one may be kept across this call.
    const QSignalBlocker quiet(lines);
    lines->clear();
    for (const AnswerLine &line : model.lines()) {
        auto *item = new QListWidgetItem(fromUtf8(line.text), lines);
        // A line without a marking is drawn in the placeholder colour to set it apart from the
        // others.
        if (line.marking.empty())
            item->setForeground(palette().color(QPalette::PlaceholderText));
    }
}

// The model is asked with no index for the entry and with the row number for each line. New rows
// have no spoken name until this runs, so it must follow showLines.
void WayBackDialog::showSpokenNames()
{
    entry->setAccessibleName(fromUtf8(model.spokenName(std::nullopt)));
    for (int i = 0; i < lines->count(); ++i)
        lines->item(i)->setData(Qt::AccessibleTextRole, fromUtf8(model.spokenName(static_cast<std::size_t>(i))));
}

// When the focus goes to another widget or leaves the application, the model keeps the last place
// it was told. A list without a current row is passed over too, as -1 would turn into a huge
// index.
void WayBackDialog::focusChanged(QWidget *now)
{
    if (now == entry)
        model.focusMoved(std::nullopt);
    else if (now == lines && lines->currentRow() >= 0)
        model.focusMoved(static_cast<std::size_t>(lines->currentRow()));
    else
        return;
    showSpokenNames();
}

// The entry gets a new accessible object through speakAgain; for the list, a focus event that
// names the current row as its child is sent instead.
void WayBackDialog::speakFocusedAgain()
{
    if (entry->hasFocus()) {
        speakAgain(entry);
    } else if (lines->hasFocus() && QAccessible::isActive()) {
        QAccessibleEvent focus(lines, QAccessible::Focus);
        focus.setChild(lines->currentRow());
        QAccessible::updateAccessibility(&focus);
    }
}

bool WayBackDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == entry || watched == lines)) {
        const std::optional<WayBackKey> key = keyOf(static_cast<QKeyEvent *>(event));
        if (!key)
            return false;
        // A click can change the current row while the list keeps the focus, and focusChanged does
        // not run then. The model must know the row before it judges the key.
        if (watched == lines && lines->currentRow() >= 0)
            model.focusMoved(static_cast<std::size_t>(lines->currentRow()));
        const WayBackResponse response = model.keyPressed(*key);
        // Returning false lets the widget act on the key itself, as with ordinary typing in the
        // entry.
        if (!response.handled)
            return false;
        respond(response);
        return true;
    }
    // a tap chooses, as a double click does
    if (event->type() == QEvent::MouseButtonRelease && watched == lines->viewport()) {
        const auto *release = static_cast<QMouseEvent *>(event);
        const QListWidgetItem *item = lines->itemAt(release->position().toPoint());
        // A mouse release goes on to the base class, so a mouse still needs the double click.
        // itemAt gives null for a tap below the last row, which chooses nothing.
        if (item && release->device() && release->device()->type() == QInputDevice::DeviceType::TouchScreen) {
            respond(model.chooseLine(static_cast<std::size_t>(lines->row(item))));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
