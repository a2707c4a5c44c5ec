/*
 * Moves a caret through a text and finds the lines and pieces around an offset. Offsets here are
 * UTF-16 units while unitAt works on UTF-8 text and counts code points, so pieceAt converts on the
 * way in and back again on the way out. TextCaret::move builds on these helpers.
 */
#include "text_caret.h"

#include <QKeyEvent>

int lineStart(const QString &text, int offset)
{
    // The search begins before the offset, so a caret on a '\n' belongs to the line it ends: in
    // "ab\ncd" offset 2 gives 0 and offset 3 gives 3. Offset 0 is set apart because lastIndexOf
    // takes -1 as the text's end.
    const qsizetype newline = offset > 0 ? text.lastIndexOf(u'\n', offset - 1) : -1;
    return static_cast<int>(newline + 1);
}

int lineEnd(const QString &text, int offset)
{
    const qsizetype newline = text.indexOf(u'\n', offset);
    return static_cast<int>(newline < 0 ? text.size() : newline);
}

namespace {

// The model counts characters (code points); Qt counts UTF-16 units.
std::size_t toCharacters(const QString &text, int units)
{
    return static_cast<std::size_t>(QStringView(text).left(units).toUcs4().size());
}

// A surrogate pair is one character but two units: with "a", an emoji pair and "b", 2 characters
// come to 3 units. A count past the end stops at the text's length.
int toUnits(const QString &text, std::size_t characters)
{
    int units = 0;
    for (std::size_t i = 0; i < characters && units < text.size(); ++i)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

} // namespace

TextPiece pieceAt(const QString &text, TextUnit unit, int offset)
{
    const QByteArray utf8 = text.toUtf8();
    const TextSpan span = unitAt(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), unit,
                                 toCharacters(text, std::max(offset, 0)));
    return {toUnits(text, span.start), toUnits(text, span.end)};
}

namespace {

// the same column on the line before or after, as far as that line goes
int otherLine(const QString &text, int offset, bool down)
{
    const int column = offset - lineStart(text, offset);
    int start;
    if (down) {
        const int end = lineEnd(text, offset);
        // On the last line going down, as on the first going up, the caret stays where it is.
        if (end >= text.size())
            return offset;
        start = end + 1;
    } else {
        const int here = lineStart(text, offset);
        if (here == 0)
            return offset;
        start = lineStart(text, here - 1);
    }
    // In "abcd\nxy", down from offset 3 has column 3 and start 5; 8 is past the line's end, so the
    // result is 7.
    return std::min(start + column, lineEnd(text, start));
}

} // namespace

bool TextCaret::move(const QKeyEvent &key, const QString &text)
{
    // Arrow keys on the numeric keypad carry this modifier and must work like the others.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    if (modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const int size = static_cast<int>(text.size());
    // The text may have become shorter since the caret was last moved.
    int to = std::clamp(position, 0, size);
    switch (key.key()) {
    case Qt::Key_Left:
        // Looking at to - 1 makes Ctrl+Left at a word's start go to the piece before it, instead
        // of staying put.
        to = control ? (to > 0 ? pieceAt(text, TextUnit::word, to - 1).start : 0) : std::max(0, to - 1);
        break;
    case Qt::Key_Right:
        to = control ? (to < size ? pieceAt(text, TextUnit::word, to).end : size) : std::min(size, to + 1);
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
    // True even if the caret could not go further, such as Home at a line's start: the key still
    // counts as handled.
    return true;
}
