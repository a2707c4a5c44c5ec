#pragma once

#include <string_view>

#include "win32_handles.h"

// The reference chart for a window at `dpi`: 300 × 300 layout pixels made
// scaled(300, dpi) device pixels. WIC decodes the program's own JPEG stream
// (IDR_CHART up to 96 dpi, the doubled IDR_CHART_2X above), and a size between
// the two streams' is averaged down from the doubled one, never cropped.
// A top-down 32-bit bitmap; empty if the stream is missing or does not decode.
Bitmap decodeChart(HINSTANCE instance, UINT dpi);

// What the chart's place shows when the chart does not decode: `note` in
// black on white, centred and wrapped, in `font`, at the chart's size.
Bitmap drawChartNote(HDC compatible, UINT dpi, HFONT font, std::wstring_view note);
