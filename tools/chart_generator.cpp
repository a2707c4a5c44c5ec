// Draws the reference chart that explains the marking code and writes it as
// baseline JFIF streams (96 dpi, three 8-bit components) through libjpeg: at
// 300 x 300 pixels, and the same picture at twice the resolution for HiDPI
// screens.
// Usage: chart_generator CHART.jpg CHART@2x.jpg
// The committed resources/chart.jpg and resources/chart@2x.jpg are its
// output; rebuild them with the `chart` target. The output depends only on
// the fonts of fonts-liberation2: the generator reads no other font and none
// of the machine's font settings, so that it reproduces the committed
// streams byte for byte anywhere.

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "chart_content.h"
#include "marking_tables.h"

namespace {

constexpr int side = 300; // in pixels of the 1x picture
// High enough that no ringing shows around black text on white; the picture
// stays near 26 KB.
constexpr int quality = 93;

QFont chartFont(int pixelSize, bool italic = false)
{
    QFont font;
    font.setFamily(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text whose baseline starts at x, y; returns the x after it.
int text(QPainter &painter, int x, int y, const QString &s)
{
    painter.drawText(x, y, s);
    return x + painter.fontMetrics().horizontalAdvance(s);
}

void centred(QPainter &painter, int left, int width, int y, const QString &s)
{
    text(painter, left + (width - painter.fontMetrics().horizontalAdvance(s)) / 2, y, s);
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void title(QPainter &painter)
{
    painter.setFont(chartFont(19, true));
    centred(painter, 0, side, 20, fromView(referenceChart.title));
}

// The units, their "=" signs one under another.
void units(QPainter &painter)
{
    painter.setFont(chartFont(12));
    const QFontMetrics metrics = painter.fontMetrics();
    int widestLeft = 0, widestRight = 0;
    for (const ChartUnit &line : referenceChart.units) {
        widestLeft = std::max(widestLeft, metrics.horizontalAdvance(fromView(line.left) + QLatin1Char(' ')));
        widestRight = std::max(widestRight, metrics.horizontalAdvance(QStringLiteral("= ") + fromView(line.right)));
    }
    const int equals = (side - widestLeft - widestRight) / 2 + widestLeft;
    int y = 40;
    for (const ChartUnit &line : referenceChart.units) {
        const QString left = fromView(line.left) + QLatin1Char(' ');
        text(painter, equals - metrics.horizontalAdvance(left), y, left);
        text(painter, equals, y, QStringLiteral("= ") + fromView(line.right));
        y += 14;
    }
}

// `s` with its ink centred in the `width` pixels from `left`, on the baseline y.
void inkCentred(QPainter &painter, int left, int width, int y, const QString &s)
{
    const QRectF ink = QFontMetricsF(painter.font()).tightBoundingRect(s);
    text(painter, left + qRound((width - ink.width()) / 2 - ink.left()), y, s);
}

// Two rows: the letters, and under them their voltages, after "1. digit".
// Every text has the same room on both sides, the widest voltage two pixels
// to each rule, and the table as much room to the picture's left edge as to
// its right.
void voltageTable(QPainter &painter)
{
    painter.setFont(chartFont(11));
    const QFontMetrics metrics = painter.fontMetrics();
    const QString label = fromView(referenceChart.voltageRowLabel);
    int widest = 0;
    for (const TVoltageCode &row : VoltageCodes)
        widest = std::max(widest, metrics.boundingRect(fromView(row.voltageText).trimmed()).width());
    const int padding = 2, top = 108, rowHeight = 15;
    const int cellWidth = 1 + padding + widest + padding; // a rule and the room right of it
    const int columns = static_cast<int>(VoltageCodes.size());
    const int labelInk = metrics.boundingRect(label).width();
    const int table = labelInk + columns * cellWidth + 1;
    const int margin = (side - table - padding) / 2;
    const int firstRule = side - margin - 1 - columns * cellWidth;
    inkCentred(painter, margin, labelInk, top + 2 * rowHeight - 4, label);
    for (int i = 0; i < columns; ++i) {
        const TVoltageCode &row = VoltageCodes[static_cast<std::size_t>(i)];
        const int x = firstRule + i * cellWidth + 1;
        inkCentred(painter, x, cellWidth - 1, top + rowHeight - 4, QString(QLatin1Char(row.letter)));
        inkCentred(painter, x, cellWidth - 1, top + 2 * rowHeight - 4, fromView(row.voltageText).trimmed());
    }
    for (int i = 0; i <= columns; ++i)
        painter.fillRect(firstRule + i * cellWidth, top + 1, 1, 2 * rowHeight - 1, Qt::black);
    painter.fillRect(firstRule, top + rowHeight, columns * cellWidth + 1, 1, Qt::black);
}

// A small badge like the window's: "+" over the white band, black body, and
// a white-framed box with the code.
void badge(QPainter &painter, int x, int y, const QString &code)
{
    painter.setFont(chartFont(11));
    centred(painter, x, 10, y + 8, QStringLiteral("+"));
    painter.fillRect(x, y + 11, 62, 22, Qt::black);
    painter.fillRect(x + 2, y + 13, 8, 18, Qt::white);
    painter.fillRect(x + 14, y + 14, 44, 16, Qt::white);
    painter.setFont(chartFont(12));
    centred(painter, x + 14, 44, y + 27, code);
}

void example(QPainter &painter, int y, const ChartExample &example)
{
    badge(painter, 14, y, fromView(example.code));
    painter.setFont(chartFont(12));
    const int after = text(painter, 86, y + 27, fromView(example.product));
    painter.setFont(chartFont(10));
    text(painter, after, y + 21, fromView(example.power));
    painter.setFont(chartFont(12));
    text(painter, 86, y + 46, fromView(example.value));
}

// The chart at `scale` device pixels to each of its pixels; the layout is the
// same at every scale.
QImage drawChart(int scale)
{
    QImage image(side * scale, side * scale, QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    title(painter);
    units(painter);
    voltageTable(painter);
    int y = 142;
    for (const ChartExample &worked : referenceChart.examples) {
        example(painter, y, worked);
        y += 52;
    }
    return image;
}

bool writeJfif(const QImage &image, const char *path)
{
    std::FILE *out = std::fopen(path, "wb");
    if (!out)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1; // dots per inch
    info.X_density = 96;
    info.Y_density = 96;
    // Black on white leaves both colour-difference planes flat: halving them
    // (4:2:0) loses nothing and makes the decode at first paint cheaper.
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // only the project's fonts, and none of the machine's or the user's settings
    qputenv("FONTCONFIG_FILE", PELVORA_CHART_FONTS);
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Használat: chart_generator KIMENET.jpg KIMENET@2x.jpg\n");
        return 2;
    }
    if (QFontInfo(chartFont(12)).family() != QStringLiteral("Liberation Sans")) {
        std::fprintf(stderr, "chart_generator: a Liberation Sans betűkészlet hiányzik (fonts-liberation2)\n");
        return 1;
    }
    for (int scale = 1; scale <= 2; ++scale) {
        const char *path = argv[scale];
        if (!writeJfif(drawChart(scale), path)) {
            std::perror(path);
            return 1;
        }
    }
    return 0;
}
