/*
 * Makes the bitmap for the chart's place, either the picture or a note in its stead. decodeChart
 * lets the model choose the stream and side for the dpi. The single stream is loaded as a ready
 * bitmap, the other goes through WIC, and both are area-averaged when their side differs from the
 * wanted one. Any failure on the way gives an empty Bitmap, which the caller has to test for.
 */
#include "chart.h"

#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "area_scaling.h"
#include "colours.h"
#include "dpi.h"
#include "resource_ids.h"
#include "window_make_up.h"

namespace {

struct Resource {
    const BYTE *data = nullptr;
    DWORD size = 0;
};

// The bytes belong to the loaded module: they are not freed here and stay valid while it is
// loaded. A missing resource gives null data.
Resource findResource(HINSTANCE instance, int id)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), RT_RCDATA);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(instance, found);
    if (!loaded)
        return {};
    return {static_cast<const BYTE *>(LockResource(loaded)), SizeofResource(instance, found)};
}

// a `side` x `side` picture of 32-bit pixels, rows top-down
BITMAPINFO topDownRows(int side)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    // A negative height makes the first row in memory the top one; a positive one would turn the
    // picture upside down.
    info.bmiHeader.biHeight = -side;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// `pixels`, rows top-down, as a `side` x `side` bitmap
Bitmap bitmapOf(const std::vector<std::uint32_t> &pixels, int side)
{
    const BITMAPINFO info = topDownRows(side);
    void *bits = nullptr;
    Bitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits)
        return {};
    // `pixels` must hold exactly side x side values, as the copy's length comes from the vector
    // and not from the bitmap. At 32 bits a pixel the rows need no padding, so one copy does for
    // all.
    CopyMemory(bits, pixels.data(), pixels.size() * sizeof pixels[0]);
    return bitmap;
}

// The single stream at its own side, as the program carries it: its pixels,
// decoded when the program was built, so that no decoder starts.
Bitmap carriedSingle(HINSTANCE instance, int side)
{
    Bitmap bitmap(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDR_CHART), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // The size is checked because the caller sizes its pixel buffer by `side`.
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap.get(), sizeof info, &info) || info.bmWidth != side || info.bmHeight != side)
        return {};
    return bitmap;
}

} // namespace

Bitmap decodeChart(HINSTANCE instance, UINT dpi)
{
    const ChartPicture picture = makeUp::chartPicture(dpi / 96.0);
    const int side = picture.side;
    if (picture.stream == ChartStream::single) {
        const int singleSide = makeUp::chartPicture(1.0).side;
        Bitmap bitmap = carriedSingle(instance, singleSide);
        // Returns an empty bitmap as it is, and one already at the wanted side without copying its
        // pixels.
        if (!bitmap || side == singleSide)
            return bitmap;
        // smaller: its pixels area-averaged down, as the model scales
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(singleSide) * static_cast<std::size_t>(singleSide));
        BITMAPINFO rows = topDownRows(singleSide);
        // GetDIBits needs a device context, and the screen's will do. It is released before the
        // result is looked at, so that no return leaks it.
        HDC screen = GetDC(nullptr);
        const int read =
            GetDIBits(screen, bitmap.get(), 0, static_cast<UINT>(singleSide), pixels.data(), &rows, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        // GetDIBits returns the number of rows it copied; fewer than all would leave part of the
        // picture blank.
        if (read != singleSide)
            return {};
        return bitmapOf(areaAveraged(pixels, singleSide, singleSide, side, side), side);
    }
    const Resource stream = findResource(instance, IDR_CHART_2X);
    if (!stream.data)
        return {};
    ComPtr<IWICImagingFactory> factory;
    // comReady comes first, since CoCreateInstance fails on a thread where COM is not initialised.
    if (!comReady() || FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                               IID_IWICImagingFactory, reinterpret_cast<void **>(factory.put()))))
        return {};
    ComPtr<IWICStream> memory;
    // The stream reads the resource in place and makes no copy. The cast only satisfies the
    // parameter's type.
    if (FAILED(factory->CreateStream(memory.put())) ||
        FAILED(memory->InitializeFromMemory(const_cast<BYTE *>(stream.data), stream.size)))
        return {};
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    // Each step uses what the one before it made, so the chain stops at the first failure. The
    // converter's format has the same layout as the 32-bit rows bitmapOf writes.
    if (FAILED(
            factory->CreateDecoderFromStream(memory.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    UINT width = 0, height = 0;
    // The limit also keeps the byte counts below within a UINT: 4096 x 4096 x 4 is 67,108,864.
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 4096 || height > 4096)
        return {};

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE *>(pixels.data()))))
        return {};
    const auto decodedSide = static_cast<int>(width);
    if (decodedSide != side || static_cast<int>(height) != side)
        pixels = areaAveraged(pixels, decodedSide, static_cast<int>(height), side, side);
    return bitmapOf(pixels, side);
}

Bitmap drawChartNote(HDC compatible, UINT dpi, HFONT font, std::wstring_view note)
{
    const int side = scaled(300, dpi);
    Bitmap bitmap(CreateCompatibleBitmap(compatible, side, side));
    MemoryDC dc(compatible);
    const Selected target(dc.get(), bitmap.get());
    const Selected withFont(dc.get(), font);
    const RECT whole{0, 0, side, side};
    const ChartNoteDrawing drawing = makeUp::chartNoteDrawing();
    const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
    const Brush background(CreateSolidBrush(shownColour(drawing.colours.background, buttonFace)));
    FillRect(dc.get(), &whole, background.get());
    SetTextColor(dc.get(), shownColour(drawing.colours.text, buttonFace));
    SetBkMode(dc.get(), TRANSPARENT);
    const int margin = scaled(drawing.margin, dpi);
    RECT text{margin, margin, side - margin, side - margin};
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    // A copy, because DT_CALCRECT changes the rectangle it is given and draws nothing.
    RECT measured = text;
    DrawTextW(dc.get(), note.data(), static_cast<int>(note.size()), &measured, format | DT_CALCRECT);
    // DT_VCENTER works for a single line only, so the wrapped text is centred by hand: in a box
    // 260 high, text 52 high moves down 104.
    OffsetRect(&text, 0, ((text.bottom - text.top) - (measured.bottom - measured.top)) / 2);
    DrawTextW(dc.get(), note.data(), static_cast<int>(note.size()), &text, format);
    return bitmap;
}
