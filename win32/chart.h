#pragma once

#include "win32_handles.h"

// The reference chart for a window at `dpi`, as the model's chartPicture
// says: WIC decodes the program's own JPEG stream (IDR_CHART or the doubled
// IDR_CHART_2X), and a stream of another size is area-averaged to it, never
// cropped.
// A top-down 32-bit bitmap; empty if the stream is missing or does not decode.
Bitmap decodeChart(HINSTANCE instance, UINT dpi);
