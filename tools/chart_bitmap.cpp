// Writes the 96-dpi chart as the Windows window shows it: resources/chart.jpg
// decoded as the Linux window decodes it, as a 24-bit bottom-up BMP, which the
// Windows build takes in as a bitmap resource and shows without decoding.
// Usage: chart_bitmap CHART.jpg OUTPUT.bmp

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "jpeg_decoder.h"

namespace {

void put(std::vector<unsigned char> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: chart_bitmap CHART.jpg OUTPUT.bmp\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    const bool decoded = decodeJpeg(stream.data(), stream.size(), [&](int w, int h) {
        width = w;
        height = h;
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        return JpegRows{pixels.data(), static_cast<std::ptrdiff_t>(w) * 4};
    });
    if (!decoded) {
        std::fprintf(stderr, "chart_bitmap: %s does not decode\n", argv[1]);
        return 1;
    }
    // rows of 3 bytes a pixel, each padded to 4 bytes, the bottom row first
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<unsigned char> bmp;
    bmp.push_back('B');
    bmp.push_back('M');
    put(bmp, 14 + 40 + imageBytes, 4);
    put(bmp, 0, 4);
    put(bmp, 14 + 40, 4);
    put(bmp, 40, 4); // BITMAPINFOHEADER
    put(bmp, static_cast<std::uint32_t>(width), 4);
    put(bmp, static_cast<std::uint32_t>(height), 4);
    put(bmp, 1, 2);
    put(bmp, 24, 2);
    put(bmp, 0, 4); // BI_RGB
    put(bmp, imageBytes, 4);
    put(bmp, 3780, 4); // 96 dpi in pixels per metre
    put(bmp, 3780, 4);
    put(bmp, 0, 4);
    put(bmp, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        const unsigned char *row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x)
            bmp.insert(bmp.end(), row + 4 * x, row + 4 * x + 3); // B, G, R
        bmp.resize(bmp.size() + (rowBytes - static_cast<std::uint32_t>(width) * 3), 0);
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char *>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    return out ? 0 : 1;
}
