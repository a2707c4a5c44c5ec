// libFuzzer target for the chart's JPEG decoder: any input either decodes to
// a picture no larger than the limit, every pixel of the rows handed out
// written, or is refused; it never crashes or hangs. Debian's libjpeg is not
// instrumented, so coverage guides only our wrapper; the seeds are the
// committed charts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "jpeg_decoder.h"

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<unsigned char> pixels;
    int asked = 0, width = 0, height = 0;
    const bool ok = decodeJpeg(data, size, [&](int w, int h) {
        ++asked;
        width = w;
        height = h;
        require(w > 0 && h > 0 && w <= largestJpegSide && h <= largestJpegSide, "the size is within the limit");
        // exactly the rows asked for, no slack
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        return JpegRows{pixels.data(), static_cast<std::ptrdiff_t>(w) * 4};
    });
    require(asked <= 1, "the rows are asked for once");
    if (ok) {
        require(asked == 1 && width > 0 && height > 0, "a decoded picture has its rows");
        // every pixel written: the padding byte of each is 0xFF
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            require(pixels[i] == 0xFF, "every row filled");
    }
    return 0;
}
