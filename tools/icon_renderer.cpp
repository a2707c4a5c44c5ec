// Renders the application icon (window/icon.cpp) for the icon theme: a PNG of
// SIZE x SIZE pixels, or with "svg" the scalable drawing; with "ico" the
// Windows icon file holding the drawing at each SIZE given; with "pixels" a
// C++ header holding the window icon's pixels at each SIZE, so that the
// window shows them without drawing them at every start; with "maskable" a
// PNG for a phone's home screen, which crops it to any shape.
// Usage: icon_renderer SIZE|svg OUTPUT
//        icon_renderer ico|pixels OUTPUT SIZE...
//        icon_renderer maskable OUTPUT SIZE

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "icon.h"

namespace {

void put16(QByteArray &out, unsigned value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A frame as Windows reads it at every version: a 32-bit bottom-up DIB with
// its alpha, then the 1-bit AND mask (set where fully transparent), each row
// padded to 4 bytes.
QByteArray dibFrame(const QImage &image)
{
    const int px = image.width();
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(px));
    put32(out, static_cast<std::uint32_t>(2 * px)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i)
        put32(out, 0); // no compression; sizes, resolutions and palette unused
    for (int y = px - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < px; ++x)
            put32(out, row[x]); // ARGB32 is B, G, R, A in memory order
    }
    const int maskRowBytes = ((px + 31) / 32) * 4;
    for (int y = px - 1; y >= 0; --y) {
        QByteArray mask(maskRowBytes, '\0');
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < px; ++x) {
            if (qAlpha(row[x]) == 0)
                mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

// The 256 px frame as PNG, as Windows' own icons store it; the small frames
// as DIBs.
QByteArray frame(int px)
{
    const QImage image = drawIcon(px).convertToFormat(QImage::Format_ARGB32);
    if (px < 256)
        return dibFrame(image);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

int writeIco(const QString &output, const std::vector<int> &sizes)
{
    std::vector<QByteArray> frames;
    for (const int px : sizes)
        frames.push_back(frame(px));
    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1); // an icon, not a cursor
    put16(ico, static_cast<unsigned>(sizes.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int px = sizes[i];
        ico.append(static_cast<char>(px >= 256 ? 0 : px)); // 0 means 256
        ico.append(static_cast<char>(px >= 256 ? 0 : px));
        ico.append('\0'); // no palette
        ico.append('\0');
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, static_cast<std::uint32_t>(frames[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(frames[i].size());
    }
    for (const QByteArray &f : frames)
        ico.append(f);
    QFile file(output);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() ? 0 : 1;
}

int writePixels(const QString &output, const std::vector<int> &sizes)
{
    QByteArray header =
        "// Written by icon_renderer: drawIcon's pixels (QImage::Format_ARGB32_Premultiplied)\n"
        "// at the window icon's sizes.\n"
        "#pragma once\n\n#include <cstdint>\n\n"
        "struct DrawnIconPixels {\n    int px;\n    const std::uint32_t *pixels; // px * px, rows top-down\n};\n\n";
    QByteArray table = "inline constexpr DrawnIconPixels drawnWindowIcons[] = {\n";
    for (const int px : sizes) {
        const QImage image = drawIcon(px).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray name = "drawnWindowIcon" + QByteArray::number(px);
        header += "inline constexpr std::uint32_t " + name + "[] = {";
        for (int y = 0; y < px; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            header += "\n   ";
            for (int x = 0; x < px; ++x)
                header += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
        }
        header += "\n};\n";
        table += "    {" + QByteArray::number(px) + ", " + name + "},\n";
    }
    header += "\n" + table + "};\n";
    QFile file(output);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() ? 0 : 1;
}

// A launcher may crop the picture to any shape inside the middle circle of
// 80 % of its width: the drawing fits that circle, on a plain face that
// fills the square to its edges.
int writeMaskable(const QString &output, int px)
{
    QImage image(px, px, QImage::Format_ARGB32);
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    const int inner = px * 56 / 100; // the square's corners touch the circle at 0.4 * px
    QPainter painter(&image);
    painter.drawImage((px - inner) / 2, (px - inner) / 2, drawIcon(inner));
    painter.end();
    return image.save(output, "PNG") ? 0 : 1;
}

int sizeArgument(const char *text)
{
    const int px = std::atoi(text);
    if (px < 1 || px > 1024) {
        std::fprintf(stderr, "icon_renderer: hibás méret: %s\n", text);
        return 0;
    }
    return px;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool ico = argc >= 4 && std::strcmp(argv[1], "ico") == 0;
    if (ico || (argc >= 4 && std::strcmp(argv[1], "pixels") == 0)) {
        std::vector<int> sizes;
        for (int i = 3; i < argc; ++i) {
            const int px = sizeArgument(argv[i]);
            if (px == 0 || px > 256)
                return 2;
            sizes.push_back(px);
        }
        const QString output = QString::fromLocal8Bit(argv[2]);
        return ico ? writeIco(output, sizes) : writePixels(output, sizes);
    }
    if (argc == 4 && std::strcmp(argv[1], "maskable") == 0) {
        const int px = sizeArgument(argv[3]);
        return px == 0 ? 2 : writeMaskable(QString::fromLocal8Bit(argv[2]), px);
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "Használat: icon_renderer MÉRET|svg KIMENET\n"
                     "           icon_renderer ico|pixels KIMENET MÉRET...\n"
                     "           icon_renderer maskable KIMENET MÉRET\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "svg") == 0) {
        QFile file(output);
        const QByteArray svg = iconSvg();
        return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() ? 0 : 1;
    }
    const int px = sizeArgument(argv[1]);
    if (px == 0)
        return 2;
    // no time stamp or other text chunks: the same bytes on every build
    return drawIcon(px).convertToFormat(QImage::Format_ARGB32).save(output, "PNG") ? 0 : 1;
}
