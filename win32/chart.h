#pragma once

#include <string_view>

#include "win32_handles.h"

// The reference chart for a window at `dpi`: 300 × 300 layout pixels made
// scaled(300, dpi) device pixels, from the stream makeUp::chartPicture
// chooses. The single one is the bitmap IDR_CHART, which holds the 96-dpi
// stream's pixels as the Linux window decodes them, averaged down below 96
// dpi; above, WIC decodes the doubled stream IDR_CHART_2X, and a size
// between the two is averaged down from it, never cropped. Empty if the
// picture is missing or does not decode.
Bitmap decodeChart(HINSTANCE instance, UINT dpi);

// What the chart's place shows when the chart does not decode: `note` as
// makeUp::chartNoteDrawing draws it, in `font`, at the chart's size.
Bitmap drawChartNote(HDC compatible, UINT dpi, HFONT font, std::wstring_view note);
