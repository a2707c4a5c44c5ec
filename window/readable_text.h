#pragma once

#include <QColor>
#include <QLabel>
#include <QList>
#include <QRect>

#include "text_caret.h"

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// A control a screen reader reads through: its text, offered by character,
// word and line, with the caret and the selection.
class ReadableText {
public:
    virtual ~ReadableText() = default;
    virtual QString readableText() const = 0;
    virtual const TextCaret &caret() const = 0;
    // what the user selected, with the mouse or the caret
    virtual QString readableSelection() const
    {
        return readableText().mid(caret().selectionStart(), caret().selectionEnd() - caret().selectionStart());
    }
    // where offset's character is drawn, in the widget's coordinates
    virtual QRect characterRect(int offset) const = 0;
    // the whole text selected, the caret at its end
    virtual void selectAll() = 0;
};

// Makes `widget` (a ReadableText) known to assistive technology with
// `role`, read-only, its text behind the Text interface; what it says when
// it takes the focus is setSpokenName's. Call before anything asks for its
// accessible interface.
void makeReadable(QWidget *widget, int role);

// What a screen reader says for the control: its accessible name, changed
// without a name-change event (the control is spoken when it takes the
// focus, or by speakAgain, not twice).
void setSpokenName(QWidget *widget, const QString &name, bool once = false);

// Has a screen reader speak the focused `widget` again, with the name it has
// now. Orca 43 speaks focus changes, not name changes, and ignores a focus
// event for the object it already has in focus: so the widget gets a new
// accessible object, which then takes the focus.
void speakAgain(QWidget *widget);

// The same, without a focus change: after a paste Orca 43 puts its own "A
// tartalom beillesztve a vágólapról" before whatever takes the focus, which
// a refusal of the paste would contradict. The name change carries the
// name (a repeat withdraws the last one first: Orca drops a name it has just
// heard); where there is no such event, the focus moves as speakAgain's.
void speakAgainInPlace(QWidget *widget);

// Tells a screen reader that the caret of `widget` moved (and the selection
// changed with it).
void caretMoved(QWidget *widget, bool selectionChanged);

// A label a screen reader reads through with a caret of its own (Qt's
// keyboard selection would draw its caret, which would show on the white box
// at some scales); when it has the focus it shows its focus mark.
class ReadableLabel : public QLabel, public ReadableText {
public:
    explicit ReadableLabel(QWidget *parent);

    // the text, with the caret back at its start. `saidByName`: the label
    // has or takes the focus and its name then says what changed, so the
    // change is not read out as well (a screen reader would read the old
    // text as deleted, or the new one as inserted, before the name).
    void showText(const QString &text, bool saidByName = false);
    // in the label's own coordinates
    void setFocusMark(const QList<QRect> &mark, const QColor &colour)
    {
        focusMark = mark;
        focusMarkColour = colour;
    }

    QString readableText() const override { return text(); }
    const TextCaret &caret() const override { return caretState; }
    QString readableSelection() const override { return selectedText(); }
    QRect characterRect(int offset) const override;
    void selectAll() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TextCaret caretState;
    QList<QRect> focusMark;
    QColor focusMarkColour;
};
