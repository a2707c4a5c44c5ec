#include "chart.h"

#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "area_scaling.h"
#include "resource_ids.h"
#include "window_make_up.h"

namespace {

struct Resource {
    const BYTE *data = nullptr;
    DWORD size = 0;
};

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

} // namespace

Bitmap decodeChart(HINSTANCE instance, UINT dpi)
{
    const ChartPicture picture = makeUp::chartPicture(dpi / 96.0);
    const int side = picture.side;
    const Resource stream = findResource(instance, picture.stream == ChartStream::single ? IDR_CHART : IDR_CHART_2X);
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
        pixels = areaAveraged(pixels, decodedSide, static_cast<int>(height), side, side);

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
