#include "readable_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const char roleProperty[] = "pelvoraReadableRole";
const char nameProperty[] = "pelvoraSpokenName";
const char onceProperty[] = "pelvoraSayOnce";

class ReadableAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadableAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (const QString once = widget()->property(onceProperty).toString(); !once.isEmpty())
                return once;
            return widget()->property(nameProperty).toString();
        }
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
    QString text(int start, int end) const override { return readable()->readableText().mid(start, end - start); }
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
        *start = 0;
        *end = std::max(offset, characterCount());
        return QString();
    }

private:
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

void makeReadable(QWidget *widget, int role)
{
    static const bool installed = [] {
        QAccessible::installFactory(readableFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(roleProperty, role);
}

void setSpokenName(QWidget *widget, const QString &name)
{
    widget->setProperty(nameProperty, name);
    widget->setProperty(onceProperty, QString());
}

void speakAgain(QWidget *widget, const QString &announcement)
{
    if (!QAccessible::isActive() || !widget->hasFocus())
        return;
    // the name the new object gives when the screen reader asks for it
    widget->setProperty(onceProperty, announcement);
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void forgetAnnouncement(QWidget *widget)
{
    widget->setProperty(onceProperty, QString());
}

void caretMoved(QWidget *widget, bool selectionChanged)
{
    forgetAnnouncement(widget);
    const auto *readable = dynamic_cast<const ReadableText *>(widget);
    if (!readable || !QAccessible::isActive())
        return;
    const TextCaret &caret = readable->caret();
    QAccessibleTextCursorEvent moved(widget, caret.position);
    QAccessible::updateAccessibility(&moved);
    if (selectionChanged) {
        QAccessibleTextSelectionEvent selected(widget, caret.selectionStart(), caret.selectionEnd());
        selected.setCursorPosition(caret.position);
        QAccessible::updateAccessibility(&selected);
    }
}

ReadableLabel::ReadableLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ReadableLabel::showText(const QString &shown)
{
    caretState = {};
    if (text() != shown)
        setText(shown);
    else if (hasSelectedText())
        setSelection(0, 0);
}

QRect ReadableLabel::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(font());
    const QRect inside = contentsRect();
    const int x = metrics.horizontalAdvance(shown.left(offset));
    return QRect(inside.left() + x, inside.top(), std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1))),
                 metrics.height());
}

void ReadableLabel::keyPressEvent(QKeyEvent *event)
{
    const bool hadSelection = caretState.hasSelection();
    const TextCaret before = caretState;
    if (!caretState.move(*event, text())) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (caretState.position == before.position && caretState.anchor == before.anchor)
        return;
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
        caretState.anchor = selectionStart();
        caretState.position = caretState.anchor + static_cast<int>(selectedText().size());
        caretMoved(this, true);
    }
}

void ReadableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus() || focusMark.isEmpty())
        return;
    QPainter painter(this);
    for (const QRect &r : focusMark)
        painter.fillRect(r, palette().color(foregroundRole()));
}
