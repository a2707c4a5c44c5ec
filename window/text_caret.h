#pragma once

#include <QString>
#include <algorithm>

#include "text_units.h"

class QKeyEvent;

// A keyboard caret over a read-only text, so that a screen reader can move
// through it: never drawn, only what it selects is. Offsets are UTF-16
// positions in the text, 0 to its length.
struct TextCaret {
    int position = 0;
    int anchor = 0; // the selection's other end; equal to position for none

    // Left and Right by character, Ctrl with them by word (to the next
    // word's start going right, the text's end after the last word; to a
    // word's start going left: the model's words), Home and End to
    // the line's ends, Up and Down by line, Ctrl+Home and Ctrl+End to the
    // text's ends; Shift extends the selection, without it the selection
    // goes. False for any other key, which is left to others.
    bool move(const QKeyEvent &key, const QString &text);

    bool hasSelection() const { return position != anchor; }
    int selectionStart() const { return std::min(position, anchor); }
    int selectionEnd() const { return std::max(position, anchor); }
};

// The start and end (exclusive of the '\n') of the line holding `offset`.
int lineStart(const QString &text, int offset);
int lineEnd(const QString &text, int offset);

// The model's piece of `unit` (unitAt) that holds `offset` of `text`, in
// UTF-16 offsets as Qt counts them: [start, end).
struct TextPiece {
    int start;
    int end;
};
TextPiece pieceAt(const QString &text, TextUnit unit, int offset);
