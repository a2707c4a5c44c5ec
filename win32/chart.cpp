#include "chart.h"

#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "dpi.h"
#include "resource_ids.h"

namespace {

struct Resource {
    const BYTE *data = nullptr;
    DWORD size = 0;
};

Resource findResource(HINSTANCE instance, int id)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(instance, found);
    if (!loaded)
        return {};
    return {static_cast<const BYTE *>(LockResource(loaded)), SizeofResource(instance, found)};
}

// What one target pixel of a row (or column) takes from the source: the
// source pixels it covers, each weighted by how much of it is covered.
struct Share {
    int source;
    double weight;
};

std::vector<std::vector<Share>> shares(int sourceSize, int targetSize)
{
    std::vector<std::vector<Share>> all(static_cast<std::size_t>(targetSize));
    const double step = static_cast<double>(sourceSize) / targetSize;
    for (int t = 0; t < targetSize; ++t) {
        const double from = t * step, to = (t + 1) * step;
        for (int s = static_cast<int>(from); s < sourceSize && s < to; ++s) {
            const double covered = (s + 1 < to ? s + 1 : to) - (s > from ? s : from);
            if (covered > 0)
                all[static_cast<std::size_t>(t)].push_back({s, covered / step});
        }
    }
    return all;
}

// Area averaging, rows then columns: every source pixel counts, so thin
// rules and strokes of the chart's text stay visible at 1.5×, where a
// nearest-pixel pick would drop every fourth one.
std::vector<std::uint32_t> averaged(const std::vector<std::uint32_t> &source, int width, int height, int targetWidth,
                                    int targetHeight)
{
    const auto across = shares(width, targetWidth), down = shares(height, targetHeight);
    const auto at = [](int x, int y, int w) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    };
    std::vector<double> rows(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            double *sum = &rows[at(x, y, targetWidth) * 3];
            for (const Share &share : across[static_cast<std::size_t>(x)]) {
                const std::uint32_t pixel = source[at(share.source, y, width)];
                for (int c = 0; c < 3; ++c)
                    sum[c] += share.weight * ((pixel >> (8 * c)) & 0xff);
            }
        }
    }
    std::vector<std::uint32_t> target(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            double sum[3] = {};
            for (const Share &share : down[static_cast<std::size_t>(y)])
                for (int c = 0; c < 3; ++c)
                    sum[c] += share.weight * rows[at(x, share.source, targetWidth) * 3 + static_cast<std::size_t>(c)];
            std::uint32_t pixel = 0;
            for (int c = 0; c < 3; ++c) {
                const double v = sum[c] + 0.5;
                pixel |= static_cast<std::uint32_t>(v > 255 ? 255 : v) << (8 * c);
            }
            target[at(x, y, targetWidth)] = pixel;
        }
    }
    return target;
}

} // namespace

Bitmap decodeChart(HINSTANCE instance, UINT dpi)
{
    const int side = scaled(300, dpi);
    if (side == 300) {
        // the stream's pixels, decoded when the program was built: no decoder to start
        Bitmap bitmap(static_cast<HBITMAP>(
            LoadImageW(instance, MAKEINTRESOURCEW(IDR_CHART), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        BITMAP info{};
        if (!bitmap || !GetObjectW(bitmap.get(), sizeof info, &info) || info.bmWidth != side || info.bmHeight != side)
            return {};
        return bitmap;
    }
    const Resource stream = findResource(instance, IDR_CHART_2X);
    if (!stream.data)
        return {};
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void **>(factory.put()))))
        return {};
    ComPtr<IWICStream> memory;
    if (FAILED(factory->CreateStream(memory.put())) ||
        FAILED(memory->InitializeFromMemory(const_cast<BYTE *>(stream.data), stream.size)))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(
            factory->CreateDecoderFromStream(memory.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    UINT width = 0, height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 4096 || height > 4096)
        return {};

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE *>(pixels.data()))))
        return {};
    const auto decodedSide = static_cast<int>(width);
    if (decodedSide != side || static_cast<int>(height) != side)
        pixels = averaged(pixels, decodedSide, static_cast<int>(height), side, side);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side; // top-down, as the rows are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits)
        return {};
    CopyMemory(bits, pixels.data(), pixels.size() * sizeof pixels[0]);
    return bitmap;
}

Bitmap drawChartNote(HDC compatible, UINT dpi, HFONT font, std::wstring_view note)
{
    const int side = scaled(300, dpi);
    Bitmap bitmap(CreateCompatibleBitmap(compatible, side, side));
    MemoryDC dc(compatible);
    const Selected target(dc.get(), bitmap.get());
    const Selected withFont(dc.get(), font);
    const RECT whole{0, 0, side, side};
    const Brush white(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(dc.get(), &whole, white.get());
    // the note sits on white whatever the colour scheme, so it is black
    SetTextColor(dc.get(), RGB(0, 0, 0));
    SetBkMode(dc.get(), TRANSPARENT);
    const int margin = scaled(8, dpi);
    RECT text{margin, margin, side - margin, side - margin};
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT measured = text;
    DrawTextW(dc.get(), note.data(), static_cast<int>(note.size()), &measured, format | DT_CALCRECT);
    OffsetRect(&text, 0, ((text.bottom - text.top) - (measured.bottom - measured.top)) / 2);
    DrawTextW(dc.get(), note.data(), static_cast<int>(note.size()), &text, format);
    return bitmap;
}
