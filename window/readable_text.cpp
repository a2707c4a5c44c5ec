/*
 * Lets a user walk through a widget's text with a caret and select in it, and a screen reader
 * follow. A ReadableText widget given a role by makeReadable gets an accessible object from the
 * factory here, which reads text, caret and spoken name from the widget when asked. ReadableLabel
 * moves its caret on keys and mouse and has caretMoved report it; showText replaces the text and
 * reports that itself. A changed name is stored by setSpokenName, then said by speakAgain with a
 * new focus event or by speakAgainInPlace with a name change.
 */
#include "readable_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "name_change_platform.h"

namespace {

// NoBoundary has no unit, and pieceOf then takes the whole text as one piece, with nothing before
// or after it. A paragraph counts as a line.
std::optional<TextUnit> unitOf(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return TextUnit::character;
    case QAccessible::WordBoundary:
        return TextUnit::word;
    case QAccessible::SentenceBoundary:
        return TextUnit::sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return TextUnit::line;
    case QAccessible::NoBoundary:
        break;
    }
    return std::nullopt;
}

// Which piece of `text` a screen reader asks for: at, before or after the offset.
enum class Relative { before, at, after };

// The piece, from the model's boundaries; an empty text at -1 for an offset
// outside the text. Every question is answered at once, whatever it is.
QString pieceOf(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Relative relative,
                int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    const int size = static_cast<int>(text.size());
    // An offset equal to the size is allowed, since the caret can stand after the last character.
    if (offset < 0 || offset > size)
        return QString();
    TextPiece piece{0, size};
    if (const std::optional<TextUnit> unit = unitOf(boundary)) {
        piece = pieceAt(text, *unit, offset);
        // The neighbour is the piece holding the character just before the start, or the one at
        // the end. With "abc" split into characters, offset 1 gives 1 to 2, so `before` looks at 0
        // and `after` at 2. Past either end of the text the answer is empty: 0 to 0, or 3 to 3.
        if (relative == Relative::before)
            piece = piece.start > 0 ? pieceAt(text, *unit, piece.start - 1) : TextPiece{0, 0};
        else if (relative == Relative::after)
            piece = piece.end < size ? pieceAt(text, *unit, piece.end) : TextPiece{size, size};
    } else if (relative != Relative::at) {
        piece = relative == Relative::before ? TextPiece{0, 0} : TextPiece{size, size};
    }
    *startOffset = piece.start;
    *endOffset = piece.end;
    return text.mid(piece.start, piece.end - piece.start);
}

const char roleProperty[] = "pelvoraReadableRole";
const char nameProperty[] = "pelvoraSpokenName";
// set while the name is what is said once: the name is then all that is said
const char onceProperty[] = "pelvoraSayOnce";
// while the label takes a new text: its own text control reports the change
// twice, the old text as blanks, and the window says it once instead
const char quietProperty[] = "pelvoraQuiet";
// the object and name a name change last told, as "id name"
const char reportedProperty[] = "pelvoraReportedName";

class ReadableAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadableAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return widget()->property(quietProperty).toBool() ? nullptr : static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->property(nameProperty).toString();
        if (t == QAccessible::Description && widget()->property(onceProperty).toBool())
            return QString(); // what is said once is all that is said
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        s.multiLine = readable()->readableText().contains(u'\n');
        return s;
    }

    // Text
    void selection(int index, int *start, int *end) const override
    {
        const TextCaret &caret = readable()->caret();
        *start = *end = 0;
        if (index == 0 && caret.hasSelection()) {
            *start = caret.selectionStart();
            *end = caret.selectionEnd();
        }
    }
    int selectionCount() const override { return readable()->caret().hasSelection() ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return readable()->caret().position; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = readable()->readableText();
        // A negative or too large end means the end of the text, and start is then held within it:
        // for 5 characters, 3 and -1 give the last two, 4 and 2 give nothing.
        if (end < 0 || end > all.size())
            end = static_cast<int>(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    // Qt's own answers to these never return for some offsets; the model's boundaries always do
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return pieceOf(readable()->readableText(), offset, boundary, Relative::at, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return pieceOf(readable()->readableText(), offset, boundary, Relative::before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        return pieceOf(readable()->readableText(), offset, boundary, Relative::after, start, end);
    }
    int characterCount() const override { return static_cast<int>(readable()->readableText().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect local = readable()->characterRect(offset);
        return local.isNull() ? QRect() : QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = widget()->mapFromGlobal(point);
        for (int i = 0; i < characterCount(); ++i) {
            if (readable()->characterRect(i).contains(local))
                return i;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    // readableFactory has made the same cast before creating this object, so callers use the
    // result untested.
    const ReadableText *readable() const { return dynamic_cast<const ReadableText *>(widget()); }
};

QAccessibleInterface *readableFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !dynamic_cast<ReadableText *>(widget))
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    return role.isValid() ? new ReadableAccessible(widget, QAccessible::Role(role.toInt())) : nullptr;
}

} // namespace

// Call it before a reader first asks about the widget, because Qt keeps the accessible object it
// then gets.
void makeReadable(QWidget *widget, int role)
{
    static const bool installed = [] {
        QAccessible::installFactory(readableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(roleProperty, role);
}

// Stores the name without telling the reader; speakAgain or speakAgainInPlace has to follow for it
// to be heard at once.
void setSpokenName(QWidget *widget, const QString &name, bool once)
{
    widget->setProperty(nameProperty, name);
    widget->setProperty(onceProperty, once);
}

void speakAgain(QWidget *widget)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    // The old object goes before the event is sent, so that the focus arrives at a new one, whose
    // name the reader has not cached.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void speakAgainInPlace(QWidget *widget)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible) {
        speakAgain(widget);
        return;
    }
    // The id is part of the record because speakAgain replaces the object: the name "A" of object
    // 7 is "7 A", and the same name from a new object counts as untold.
    const QString reported =
        QString::number(QAccessible::uniqueId(accessible)) + u' ' + accessible->text(QAccessible::Name);
    if (reported == widget->property(reportedProperty).toString()) {
        // Orca drops a name it has just heard: the last one is withdrawn first
        const QVariant name = widget->property(nameProperty);
        // The accessible object reads its name from this property, so the report sent now carries
        // an empty one; the real name has to be back before the next report.
        widget->setProperty(nameProperty, QString());
        reportNameChange(widget);
        widget->setProperty(nameProperty, name);
    }
    if (!reportNameChange(widget)) {
        speakAgain(widget);
        return;
    }
    widget->setProperty(reportedProperty, reported);
}

// Call it once the caret has its new place, as both events read it. `selectionChanged` must also
// be true for a selection that has just gone, or the reader would not be told.
void caretMoved(QWidget *widget, bool selectionChanged)
{
    const auto *readable = dynamic_cast<const ReadableText *>(widget);
    if (!readable || !QAccessible::isActive())
        return;
    const TextCaret &caret = readable->caret();
    QAccessibleTextCursorEvent moved(widget, caret.position);
    QAccessible::updateAccessibility(&moved);
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selected(widget, caret.selectionStart(), caret.selectionEnd());
        // The event would otherwise put the caret at the selection's end; selecting leftwards from
        // 4 to 1 leaves it at 1.
        selected.setCursorPosition(caret.position);
        QAccessible::updateAccessibility(&selected);
    }
}

ReadableLabel::ReadableLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ReadableLabel::showText(const QString &shown, bool saidByName)
{
    // The caret starts afresh even if the text is the same, and a drawn selection then has to go
    // too.
    caretState = {};
    const QString before = text();
    if (before == shown) {
        if (hasSelectedText())
            setSelection(0, 0);
        return;
    }
    // Both setText and sizeHint have to lie within the quiet time, or the label's own control
    // would report the change after all.
    setProperty(quietProperty, true);
    setText(shown);
    sizeHint(); // the text control takes the text now, not at the next paint
    setProperty(quietProperty, false);
    // a text that goes from the focused control is not read out as deleted:
    // the focus moves on, and says what changed
    if (QAccessible::isActive() && !saidByName && !(shown.isEmpty() && hasFocus())) {
        QAccessibleTextUpdateEvent changed(this, 0, before, shown);
        QAccessible::updateAccessibility(&changed);
    }
}

QRect ReadableLabel::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(font());
    const QRect inside = contentsRect();
    // The left edge is the width of the text before the character: offset 2 in "abcd" starts after
    // "ab" and is as wide as "c", but at least one pixel, so that a character without width still
    // has a box.
    const int x = metrics.horizontalAdvance(shown.left(offset));
    return QRect(inside.left() + x, inside.top(), std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1))),
                 metrics.height());
}

void ReadableLabel::selectAll()
{
    // The caret state and the label's drawn selection are kept separately, so both are set.
    caretState.anchor = 0;
    caretState.position = static_cast<int>(text().size());
    setSelection(0, caretState.position);
    caretMoved(this, true);
}

void ReadableLabel::keyPressEvent(QKeyEvent *event)
{
    // Taken before move(), which changes the caret state in place.
    const bool hadSelection = caretState.hasSelection();
    const TextCaret before = caretState;
    if (!caretState.move(*event, text())) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A caret key is used up even if the caret cannot go further, so the parent does not get it.
    event->accept();
    if (caretState.position == before.position && caretState.anchor == before.anchor)
        return;
    // A selection that collapses counts as a change too: its length is then 0, which clears the
    // drawn one.
    const bool selectionChanged = hadSelection || caretState.hasSelection();
    if (selectionChanged)
        setSelection(caretState.selectionStart(), caretState.selectionEnd() - caretState.selectionStart());
    caretMoved(this, selectionChanged);
}

// A selection made with the mouse is where the caret goes on from.
void ReadableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (hasSelectedText()) {
        // Whichever way the mouse was dragged, the caret ends on the right: "cd" selected in
        // "abcd" gives anchor 2 and caret 4.
        caretState.anchor = selectionStart();
        caretState.position = caretState.anchor + static_cast<int>(selectedText().size());
        caretMoved(this, true);
    }
}

void ReadableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Painted after the label, the marks lie over its text.
    if (!hasFocus() || focusMark.isEmpty())
        return;
    QPainter painter(this);
    for (const QRect &r : focusMark)
        painter.fillRect(r, focusMarkColour);
}
