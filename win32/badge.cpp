/*
 * Paints the badge into a new bitmap by drawing the model's rectangles in their listed order,
 * later ones over earlier ones.
 */
#include "badge.h"

#include "colours.h"
#include "dpi.h"

namespace {

void filledRectangle(HDC dc, COLORREF pen, COLORREF brush, RECT r)
{
    Pen outline(CreatePen(PS_SOLID, 1, pen));
    Brush fill(CreateSolidBrush(brush));
    // Declared after the pen and brush, so these selections end before the objects they refer to
    // are destroyed.
    const Selected withPen(dc, outline.get());
    const Selected withBrush(dc, fill.get());
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

} // namespace

// Each rectangle scales as a whole; its outline stays one pixel wide at
// every scale, like the pen.
Bitmap drawBadge(HDC compatible, COLORREF buttonFace, UINT dpi)
{
    const PixelRect size = makeUp::geometry(Control::badge);
    const RECT whole = scaled({0, 0, size.width, size.height}, dpi);
    Bitmap bitmap(CreateCompatibleBitmap(compatible, whole.right, whole.bottom));
    MemoryDC dc(compatible);
    const Selected target(dc.get(), bitmap.get());
    for (const BadgeRectangle &drawn : makeUp::badgeRectangles()) {
        const PixelRect &r = drawn.rect;
        // Edges are scaled, not widths: at 144 dpi, x 3 and width 5 give edges 5 and 12.
        filledRectangle(dc.get(), shownColour(drawn.pen, buttonFace), shownColour(drawn.brush, buttonFace),
                        scaled({r.x, r.y, r.x + r.width, r.y + r.height}, dpi));
    }
    return bitmap;
}
