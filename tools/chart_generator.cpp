// Draws the reference chart that explains the marking code and writes it as a
// baseline JFIF stream (96 dpi, three 8-bit components) through libjpeg.
// Usage: chart_generator OUTPUT.jpg
// The committed resources/chart.jpg is its output; rebuild it with the
// `chart` target.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int side = 300;
// High enough that no ringing shows around black text on white; the picture
// stays near 26 KB.
constexpr int quality = 93;

QFont chartFont(int pixelSize, bool italic = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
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

void title(QPainter &painter)
{
    painter.setFont(chartFont(19, true));
    centred(painter, 0, side, 20, QStringLiteral("Pelvora kód"));
}

// The units, their "=" signs one under another.
void units(QPainter &painter)
{
    painter.setFont(chartFont(12));
    const QFontMetrics metrics = painter.fontMetrics();
    const struct {
        const char *left;
        const char *right;
    } lines[] = {{"1", "1F = Farad"},
                 {"0,001", "1mF"},
                 {"0,000001", "1uF"},
                 {"0,000000001", "1nF"},
                 {"0,000000000001", "1pF"}};
    int widestLeft = 0, widestRight = 0;
    for (const auto &line : lines) {
        widestLeft = std::max(widestLeft, metrics.horizontalAdvance(QString::fromUtf8(line.left) + QLatin1Char(' ')));
        widestRight = std::max(widestRight, metrics.horizontalAdvance(QStringLiteral("= ") + QString::fromUtf8(line.right)));
    }
    const int equals = (side - widestLeft - widestRight) / 2 + widestLeft;
    int y = 40;
    for (const auto &line : lines) {
        const QString left = QString::fromUtf8(line.left) + QLatin1Char(' ');
        text(painter, equals - metrics.horizontalAdvance(left), y, left);
        text(painter, equals, y, QStringLiteral("= ") + QString::fromUtf8(line.right));
        y += 14;
    }
}

// Two rows: the letters, and under them their voltages, after "1. digit".
void voltageTable(QPainter &painter)
{
    const char *letters[] = {"e", "G", "J", "A", "C", "D", "E", "V", "H"};
    const char *voltages[] = {"2,5V", "4V", "6,3V", "10V", "16V", "20V", "25V", "35V", "50V"};
    const int top = 108, rowHeight = 15, labelWidth = 44, cellWidth = 28;
    const int left = (side - labelWidth - 9 * cellWidth) / 2;
    painter.setFont(chartFont(11));
    centred(painter, left, labelWidth, top + 2 * rowHeight - 4, QStringLiteral("1. digit"));
    for (int i = 0; i < 9; ++i) {
        const int x = left + labelWidth + i * cellWidth;
        centred(painter, x, cellWidth, top + rowHeight - 4, QString::fromUtf8(letters[i]));
        centred(painter, x, cellWidth, top + 2 * rowHeight - 4, QString::fromUtf8(voltages[i]));
    }
    for (int i = 0; i <= 9; ++i) {
        const int x = left + labelWidth + i * cellWidth;
        painter.fillRect(x, top + 1, 1, 2 * rowHeight - 1, Qt::black);
    }
    painter.fillRect(left + labelWidth, top + rowHeight, 9 * cellWidth, 1, Qt::black);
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

void example(QPainter &painter, int y, const QString &code, const QString &spelled, const QString &raised,
             const QString &value)
{
    badge(painter, 14, y, code);
    painter.setFont(chartFont(12));
    const int after = text(painter, 86, y + 27, spelled);
    painter.setFont(chartFont(10));
    text(painter, after, y + 21, raised);
    painter.setFont(chartFont(12));
    text(painter, 86, y + 46, value);
}

QImage drawChart()
{
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    title(painter);
    units(painter);
    voltageTable(painter);
    example(painter, 142, QStringLiteral("A475"), QStringLiteral("A-4-7-5 = 47* -10"), QStringLiteral("5"),
            QStringLiteral("0,0000047 = 4,7uF 10V"));
    example(painter, 194, QStringLiteral("C223"), QStringLiteral("C-2-2-3 = 22*-10"), QStringLiteral("3"),
            QStringLiteral("0,00022 = 220uF 16V"));
    example(painter, 246, QStringLiteral("D108"), QStringLiteral("D-1-0-8 = 10*-10"), QStringLiteral("8"),
            QStringLiteral("0,000000001 = 1nF 20V"));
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
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Használat: chart_generator KIMENET.jpg\n");
        return 2;
    }
    if (!writeJfif(drawChart(), argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
