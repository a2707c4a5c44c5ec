/*
 * Resolves a model colour to a QColor: scheme sources are looked up in the palette passed in, a
 * fixed one uses its own red, green and blue.
 */
#pragma once

#include <QColor>
#include <QPalette>

#include "window_make_up.h"

// The model's colour, the scheme's taken from `palette`.
inline QColor shownColour(const Colour &colour, const QPalette &palette)
{
    switch (colour.source) {
    case Colour::Source::schemeText:
        return palette.color(QPalette::WindowText);
    case Colour::Source::schemeButtonFace:
        return palette.color(QPalette::Button);
    case Colour::Source::fixed:
        break;
    }
    return QColor(colour.red, colour.green, colour.blue);
}
