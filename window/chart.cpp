#include "chart.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

// Larger pictures are refused before any memory is set aside for them.
constexpr JDIMENSION largestSide = 4096;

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
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels; // packed RGB rows
};

// Kept free of objects with destructors: a libjpeg error returns here by longjmp.
bool decode(Decoding &d, const unsigned char *data, unsigned long size)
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
    if (d.info.image_width > largestSide || d.info.image_height > largestSide)
        return false;
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 3)
        return false;
    d.width = static_cast<int>(d.info.output_width);
    d.height = static_cast<int>(d.info.output_height);
    const std::size_t stride = static_cast<std::size_t>(d.width) * 3;
    d.pixels.resize(stride * static_cast<std::size_t>(d.height));
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.pixels.data() + stride * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &stream)
{
    if (stream.isEmpty())
        return {};
    Decoding d;
    const bool ok = decode(d, reinterpret_cast<const unsigned char *>(stream.constData()),
                           static_cast<unsigned long>(stream.size()));
    if (d.created)
        jpeg_destroy_decompress(&d.info);
    if (!ok)
        return {};
    QImage image(d.width, d.height, QImage::Format_RGB888);
    const std::size_t stride = static_cast<std::size_t>(d.width) * 3;
    for (int y = 0; y < d.height; ++y)
        std::copy_n(d.pixels.data() + stride * static_cast<std::size_t>(y), stride, image.scanLine(y));
    return image;
}

ChartView::ChartView(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , resource(resource)
{
}

void ChartView::paintEvent(QPaintEvent *)
{
    if (!tried) {
        QFile file(resource);
        if (file.open(QIODevice::ReadOnly))
            picture = QPixmap::fromImage(decodeJpeg(file.readAll()));
        tried = true;
    }
    QPainter painter(this);
    if (!picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("A magyarázó táblázat nem jeleníthető meg."));
}
