#include "chart.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <csetjmp>
#include <cstdio>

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
    QImage image; // made once the size is known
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
    // straight into the layout the screen takes: 24-bit colour, one padding byte
    d.info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&d.info);
    if (d.info.output_components != 4)
        return false;
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB32);
    if (d.image.isNull())
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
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
    return ok ? d.image : QImage();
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
            picture = decodeJpeg(file.readAll());
        tried = true;
    }
    QPainter painter(this);
    if (!picture.isNull()) {
        painter.drawImage(0, 0, picture);
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("A magyarázó táblázat nem jeleníthető meg."));
}
