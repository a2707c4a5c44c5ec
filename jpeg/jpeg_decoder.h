#pragma once

#include <cstddef>
#include <functional>

// Where the decoded rows go: the first row and the distance in bytes from one
// row to the next, each row at least 4 × width bytes. A null `first` refuses
// the picture.
struct JpegRows {
    unsigned char *first = nullptr;
    std::ptrdiff_t stride = 0;
};

// Pictures larger than this on a side are refused before any memory is asked for.
inline constexpr int largestJpegSide = 4096;

// Decodes a JPEG stream at full size to 32-bit pixels, bytes B, G, R, 0xFF in
// memory (QImage::Format_RGB32 on a little-endian machine, which is what the
// screen takes without conversion). Subsampled colour planes are doubled,
// not interpolated: libjpeg's default pixels where the colour is flat (a grey
// picture), slightly rougher colour edges elsewhere. `rows(width, height)` is asked once the
// size is known. Returns false when the stream cannot be decoded completely:
// corrupt-data warnings count as failures, so a truncated stream gives no half
// picture, and the rows may then hold anything. A damaged stream never ends
// the process. Needs no Qt, so that a fuzzer can drive it alone.
bool decodeJpeg(const unsigned char *data, std::size_t size,
                const std::function<JpegRows(int width, int height)> &rows);
