// Writes the 96-dpi chart's pixels, resources/chart.jpg decoded as the Linux
// window decodes it, so that neither window decodes it at start-up: as a
// 24-bit bottom-up BMP, which the Windows build takes in as a bitmap
// resource, or with "pixels" as a C++ header for the Linux window.
// Usage: chart_bitmap [pixels] CHART.jpg OUTPUT

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jpeg_decoder.h"

namespace {

void put(std::vector<unsigned char> &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

// the pixels as decoded (QImage::Format_RGB32), rows top-down
std::vector<unsigned char> pixelHeader(const std::vector<unsigned char> &pixels, int width, int height)
{
    std::string text =
        "// Written by chart_bitmap: resources/chart.jpg's pixels as jpeg_decoder decodes them\n"
        "// (QImage::Format_RGB32), rows top-down.\n"
        "#pragma once\n\n#include <cstdint>\n\n";
    text += "inline constexpr int drawnChartWidth = " + std::to_string(width) + ";\n";
    text += "inline constexpr int drawnChartHeight = " + std::to_string(height) + ";\n";
    text += "alignas(16) inline constexpr std::uint32_t drawnChart[] = {";
    char word[16];
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // the decoder's bytes are B, G, R, X: the word 0xffRRGGBB on any machine
        const std::uint32_t value =
            0xff000000u | std::uint32_t{pixels[i + 2]} << 16 | std::uint32_t{pixels[i + 1]} << 8 | pixels[i];
        if (i / 4 % 8 == 0)
            text += "\n   ";
        std::snprintf(word, sizeof word, " 0x%08x,", static_cast<unsigned>(value));
        text += word;
    }
    text += "\n};\n";
    return {text.begin(), text.end()};
}

} // namespace

int main(int argc, char **argv)
{
    const bool header = argc == 4 && std::strcmp(argv[1], "pixels") == 0;
    if (argc != 3 && !header) {
        std::fputs("usage: chart_bitmap [pixels] CHART.jpg OUTPUT\n", stderr);
        return 2;
    }
    if (header)
        ++argv;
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
    if (header) {
        const std::vector<unsigned char> text = pixelHeader(pixels, width, height);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char *>(text.data()), static_cast<std::streamsize>(text.size()));
        return out ? 0 : 1;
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
