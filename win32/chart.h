#pragma once

#include "win32_handles.h"

// The reference chart, decoded by WIC from the program's own JPEG stream (the
// resource `id`) into a top-down 32-bit bitmap of the stream's own size.
// Empty if the stream is missing or does not decode.
Bitmap decodeChart(HINSTANCE instance, int id);
