/*
 * Works out the focus mark's rectangles once, in focusMark, for both drawing and invalidating, so
 * that the area repainted is the area drawn.
 */
#include "focus_mark.h"

#include "colours.h"
#include "controls.h"
#include "dpi.h"
#include "win32_handles.h"

// Scaled in client coordinates, as the control's own place is, so that the
// mark keeps its place in the control at every dpi.
std::vector<RECT> focusMark(Control which, UINT dpi)
{
    const FocusMarkDrawing drawing = makeUp::focusMarkDrawing(which);
    // A mark placed by the client area needs no shift, so its origin is zero.
    const PixelRect origin = drawing.byClientArea ? PixelRect{} : makeUp::geometry(which);
    const RECT in = scaledRect(PixelRect{origin.x, origin.y, 0, 0}, dpi);
    std::vector<RECT> mark;
    for (const PixelRect &r : drawing.rects) {
        // Scaling before shifting matters for rounding: at 144 dpi, with origin 1 and r.x 1, the
        // edges 2 and 3 leave 1, where scaling r.x alone would give 2.
        RECT at = scaledRect(PixelRect{r.x + origin.x, r.y + origin.y, r.width, r.height}, dpi);
        OffsetRect(&at, -in.left, -in.top);
        mark.push_back(at);
    }
    return mark;
}

HWND markedIn(HWND window, Control which)
{
    return makeUp::focusMarkDrawing(which).byClientArea ? window : controlIn(window, which);
}

void drawFocusMark(HDC dc, Control which, UINT dpi, COLORREF buttonFace)
{
    const Brush colour(CreateSolidBrush(shownColour(makeUp::focusMarkDrawing(which).colour, buttonFace)));
    for (const RECT &r : focusMark(which, dpi))
        FillRect(dc, &r, colour.get());
}

void invalidateFocusMark(HWND window, Control which, UINT dpi)
{
    HWND drawnIn = markedIn(window, which);
    for (const RECT &r : focusMark(which, dpi))
        InvalidateRect(drawnIn, &r, TRUE);
}
