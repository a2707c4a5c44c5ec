#include "text_caret.h"

#include <QKeyEvent>
#include <QTextBoundaryFinder>

int lineStart(const QString &text, int offset)
{
    const qsizetype newline = offset > 0 ? text.lastIndexOf(u'\n', offset - 1) : -1;
    return static_cast<int>(newline + 1);
}

int lineEnd(const QString &text, int offset)
{
    const qsizetype newline = text.indexOf(u'\n', offset);
    return static_cast<int>(newline < 0 ? text.size() : newline);
}

namespace {

// As GTK moves by word, which Orca follows: right to the end of the next
// word, left to the start of the one before; words as Unicode finds them, so
// "4,70" is one and ":" none.
int nextWordEnd(const QString &text, int offset)
{
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(offset);
    while (words.toNextBoundary() >= 0) {
        if (words.boundaryReasons() & QTextBoundaryFinder::EndOfItem)
            return static_cast<int>(words.position());
    }
    return static_cast<int>(text.size());
}

int previousWordStart(const QString &text, int offset)
{
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(offset);
    while (words.toPreviousBoundary() >= 0) {
        if (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            return static_cast<int>(words.position());
    }
    return 0;
}

// the same column on the line before or after, as far as that line goes
int otherLine(const QString &text, int offset, bool down)
{
    const int column = offset - lineStart(text, offset);
    int start;
    if (down) {
        const int end = lineEnd(text, offset);
        if (end >= text.size())
            return offset;
        start = end + 1;
    } else {
        const int here = lineStart(text, offset);
        if (here == 0)
            return offset;
        start = lineStart(text, here - 1);
    }
    return std::min(start + column, lineEnd(text, start));
}

} // namespace

bool TextCaret::move(const QKeyEvent &key, const QString &text)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const int size = static_cast<int>(text.size());
    int to = std::clamp(position, 0, size);
    switch (key.key()) {
    case Qt::Key_Left:
        to = control ? previousWordStart(text, to) : std::max(0, to - 1);
        break;
    case Qt::Key_Right:
        to = control ? nextWordEnd(text, to) : std::min(size, to + 1);
        break;
    case Qt::Key_Home:
        to = control ? 0 : lineStart(text, to);
        break;
    case Qt::Key_End:
        to = control ? size : lineEnd(text, to);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (control)
            return false;
        to = otherLine(text, to, key.key() == Qt::Key_Down);
        break;
    default:
        return false;
    }
    position = to;
    if (!shift)
        anchor = to;
    return true;
}
