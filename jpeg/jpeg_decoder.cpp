#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void failed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void message(j_common_ptr info, int level)
{
    if (level < 0) // corrupt data: the picture would be wrong
        failed(info);
}

void quiet(j_common_ptr) {}

struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager error{};
    bool created = false;
    JpegRows target;
};

// Kept free of objects with destructors: a libjpeg error returns here by longjmp.
bool decode(Decoding &d, const unsigned char *data, unsigned long size, const std::function<JpegRows(int, int)> &rows)
{
    d.info.err = jpeg_std_error(&d.error.base);
    d.error.base.error_exit = failed;
    d.error.base.emit_message = message;
    d.error.base.output_message = quiet;
    if (setjmp(d.error.jump))
        return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    jpeg_mem_src(&d.info, data, size);
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    constexpr auto largest = static_cast<JDIMENSION>(largestJpegSide);
    if (d.info.image_width > largest || d.info.image_height > largest)
        return false;
    // straight into the layout the screen takes: 24-bit colour, one padding byte
    d.info.out_color_space = JCS_EXT_BGRX;
    // Colour planes doubled rather than interpolated, in one pass with the
    // colour conversion: the same pixels where they are flat, as the chart's
    // are, for less work at the first paint.
    d.info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 4)
        return false;
    d.target = rows(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
    if (!d.target.first)
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.target.first + static_cast<std::ptrdiff_t>(d.info.output_scanline) * d.target.stride;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

bool decodeJpeg(const unsigned char *data, std::size_t size, const std::function<JpegRows(int, int)> &rows)
{
    if (!data || size == 0)
        return false;
    Decoding d;
    const bool ok = decode(d, data, static_cast<unsigned long>(size), rows);
    if (d.created)
        jpeg_destroy_decompress(&d.info);
    return ok;
}
