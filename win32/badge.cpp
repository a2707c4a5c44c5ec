#include "badge.h"

#include "dpi.h"

namespace {

void filledRectangle(HDC dc, COLORREF pen, COLORREF brush, RECT r)
{
    Pen outline(CreatePen(PS_SOLID, 1, pen));
    Brush fill(CreateSolidBrush(brush));
    const Selected withPen(dc, outline.get());
    const Selected withBrush(dc, fill.get());
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

} // namespace

Bitmap drawBadge(HDC compatible, COLORREF face, UINT dpi)
{
    const RECT whole = scaled({0, 0, 110, 50}, dpi);
    Bitmap bitmap(CreateCompatibleBitmap(compatible, whole.right, whole.bottom));
    MemoryDC dc(compatible);
    const Selected target(dc.get(), bitmap.get());
    const COLORREF black = RGB(0, 0, 0);
    filledRectangle(dc.get(), face, face, whole);
    filledRectangle(dc.get(), black, black, scaled({20, 5, 100, 45}, dpi));
    // the band's outline stays one pixel wide at every scale, like the pen
    filledRectangle(dc.get(), black, RGB(255, 255, 255), scaled({20, 6, 40, 44}, dpi));
    return bitmap;
}
