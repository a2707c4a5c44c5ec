#pragma once

#include <windows.h>

#include "window_make_up.h"

// The model's colour; the scheme's button face as `buttonFace`, which the
// window keeps from its creation.
inline COLORREF shownColour(const Colour &colour, COLORREF buttonFace)
{
    switch (colour.source) {
    case Colour::Source::schemeText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case Colour::Source::schemeButtonFace:
        return buttonFace;
    case Colour::Source::fixed:
        break;
    }
    return RGB(colour.red, colour.green, colour.blue);
}
