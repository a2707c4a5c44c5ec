// The built-in pictures: the chart stream and its decoding, the icon at
// every size, and the application's description and its one id.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "application.h"
#include "chart.h"
#include "icon.h"
#include "main_window.h"
#include "window_fixture.h"

namespace {

QByteArray builtInChart(const QString &name = QStringLiteral(":/chart.jpg"))
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The two built-in streams of the chart, and the side of each in pixels.
void chartStreams()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::newRow("1x") << QStringLiteral(":/chart.jpg") << 300;
    QTest::newRow("2x") << QStringLiteral(":/chart@2x.jpg") << 600;
}

quint16 bigEndian16(const QByteArray &bytes, qsizetype at)
{
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

// The markers of the stream up to the start of the scan, as (marker, offset).
QList<std::pair<quint8, qsizetype>> headerMarkers(const QByteArray &stream)
{
    QList<std::pair<quint8, qsizetype>> markers;
    qsizetype at = 2;
    while (at + 4 <= stream.size() && quint8(stream[at]) == 0xFF) {
        const quint8 marker = quint8(stream[at + 1]);
        markers.append({marker, at});
        if (marker == 0xDA)
            break;
        at += 2 + bigEndian16(stream, at + 2);
    }
    return markers;
}

// The stream as libjpeg decodes it with its default settings (colour planes
// interpolated), to 32-bit pixels like the window's decoder; a null image if
// libjpeg reports any fault.
QImage libjpegDefaultDecode(const QByteArray &stream)
{
    struct Error {
        jpeg_error_mgr base;
        std::jmp_buf jump;
    };
    static QImage image; // set before the jump, so that a longjmp skips no destructor
    image = QImage();
    jpeg_decompress_struct info{};
    Error error{};
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Error *>(c->err)->jump, 1); };
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(stream.constData()),
                 static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool clean = error.base.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean ? image : QImage();
}

// A widget's rendering as the screen would show it.
QImage rendered(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void chartStreamIsBaselineJfif_data() { chartStreams(); }
    void chartStreamIsBaselineJfif();
    void chartDecodesAtFullSizeLikeQtsOwnReader_data() { chartStreams(); }
    void chartDecodesAtFullSizeLikeQtsOwnReader();
    void chartPixelsAreLibjpegsDefault_data() { chartStreams(); }
    void chartPixelsAreLibjpegsDefault();
    void voltageRowHasEvenMargins();
    void generatorReproducesTheCommittedCharts();
    void damagedStreamsGiveNoPicture_data();
    void damagedStreamsGiveNoPicture();
    void randomByteFlipsNeverCrash();
    void everyTruncationGivesNoPicture();
    void chartDecodesAtFirstPaintAndIsReused();
    void damagedChartShowsTheNote();
    void chartLooksTheSameInEveryStage();
    void iconPixels();
    void windowsIconIsTheDrawing();
    void windowsChartIsTheChartsPixels();
    void iconThemeSizes_data();
    void iconThemeSizes();
    void scalableIcon();
    void iconAtAnySize();
    void windowCarriesTheIcon();
    void windowIconSizes();
    void applicationDescription();
};

void ResourcesTest::chartStreamIsBaselineJfif()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    const QByteArray stream = builtInChart(name);
    QVERIFY2(!stream.isEmpty(), "the chart is built into the program");
    QCOMPARE(quint8(stream[0]), quint8(0xFF));
    QCOMPARE(quint8(stream[1]), quint8(0xD8));
    // under 0.4 byte a pixel: no needless weight at start-up
    QVERIFY2(stream.size() > side * side / 10 && stream.size() < side * side * 2 / 5,
             qPrintable(QString::number(stream.size())));

    const auto markers = headerMarkers(stream);
    QVERIFY(!markers.isEmpty());
    QCOMPARE(markers.first().first, quint8(0xE0)); // APP0 first
    const qsizetype app0 = markers.first().second;
    QCOMPARE(stream.mid(app0 + 4, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(quint8(stream[app0 + 9]), quint8(1)); // version 1.01
    QCOMPARE(quint8(stream[app0 + 10]), quint8(1));
    QCOMPARE(quint8(stream[app0 + 11]), quint8(1)); // dots per inch
    QCOMPARE(bigEndian16(stream, app0 + 12), quint16(96));
    QCOMPARE(bigEndian16(stream, app0 + 14), quint16(96));

    qsizetype sof = -1;
    for (const auto &[marker, at] : markers) {
        QVERIFY2(marker != 0xC2 && marker != 0xC1, "baseline, not progressive or extended");
        if (marker == 0xC0)
            sof = at;
    }
    QVERIFY2(sof > 0, "a baseline frame header");
    QCOMPARE(quint8(stream[sof + 4]), quint8(8));          // 8-bit samples
    QCOMPARE(bigEndian16(stream, sof + 5), quint16(side)); // height
    QCOMPARE(bigEndian16(stream, sof + 7), quint16(side)); // width
    QCOMPARE(quint8(stream[sof + 9]), quint8(3));          // components
}

void ResourcesTest::chartDecodesAtFullSizeLikeQtsOwnReader()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    const QByteArray stream = builtInChart(name);
    const QImage chart = decodeJpegImage(stream);
    QCOMPARE(chart.size(), QSize(side, side));
    QCOMPARE(chart.format(), QImage::Format_RGB32);

    // black on white: mostly white, with a fair share of dark text, and no
    // colour at all (the stream halves its colour planes on that ground)
    int white = 0, dark = 0, coloured = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = chart.pixel(x, y);
            coloured += qRed(pixel) != qGreen(pixel) || qBlue(pixel) != qGreen(pixel);
            const int l = chart.pixelColor(x, y).lightness();
            white += l > 240;
            dark += l < 60;
        }
    }
    QCOMPARE(coloured, 0);
    QVERIFY(white > side * side * 3 / 4);
    QVERIFY(dark > side * side / 30);

    QImage theirs;
    if (!theirs.loadFromData(stream, "JPEG"))
        QFAIL("Qt's JPEG plugin (libqt6gui6) is not installed");
    theirs = theirs.convertToFormat(QImage::Format_RGB888);
    int worst = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            worst = std::max(worst, std::abs(chart.pixelColor(x, y).lightness() - theirs.pixelColor(x, y).lightness()));
    QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
}

// The decoder's quicker upsampling gives the chart exactly the pixels of
// libjpeg's default, at both sizes.
void ResourcesTest::chartPixelsAreLibjpegsDefault()
{
    QFETCH(QString, name);
    const QByteArray stream = builtInChart(name);
    const QImage reference = libjpegDefaultDecode(stream);
    QVERIFY(!reference.isNull());
    QCOMPARE(decodeJpegImage(stream), reference);
}

// The voltage table's vertical rules, evenly spaced, with as much room left of
// "1. digit" as right of the last rule, and each cell's text centred between
// its rules.
void ResourcesTest::voltageRowHasEvenMargins()
{
    const QImage chart = decodeJpegImage(builtInChart());
    const auto inked = [&](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            if (qGray(chart.pixel(x, y)) < 200) // not the faint ringing by the rules
                return true;
        return false;
    };
    const auto ruled = [&](int x) {
        for (int y = 110; y <= 136; ++y)
            if (qGray(chart.pixel(x, y)) > 100)
                return false;
        return true;
    };
    QList<int> rules;
    for (int x = 0; x < 300; ++x)
        if (ruled(x))
            rules.append(x);
    QCOMPARE(rules.size(), 10);
    for (qsizetype i = 1; i < rules.size(); ++i)
        QCOMPARE(rules[i] - rules[i - 1], rules[1] - rules[0]);

    int firstInk = 0;
    while (!inked(firstInk, 110, 136))
        ++firstInk;
    QCOMPARE(firstInk, 299 - rules.last());
    QVERIFY2(firstInk >= 3, "the table keeps off the picture's edges");

    // each text in the lower row: the same room to its left and right rule, give or take a pixel
    for (qsizetype i = 0; i + 1 < rules.size(); ++i) {
        int left = rules[i] + 1, right = rules[i + 1] - 1;
        while (left < right && !inked(left, 125, 136))
            ++left;
        while (right > left && !inked(right, 125, 136))
            --right;
        const int before = left - rules[i] - 1, after = rules[i + 1] - 1 - right;
        QVERIFY2(std::abs(before - after) <= 1 && std::min(before, after) >= 2,
                 qPrintable(QStringLiteral("cell %1: %2 px left, %3 px right").arg(i).arg(before).arg(after)));
    }
}

// The committed streams are the generator's output, byte for byte, also when
// the user's own font settings would render text differently.
void ResourcesTest::generatorReproducesTheCommittedCharts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("config/fontconfig"));
    QFile settings(dir.filePath(QStringLiteral("config/fontconfig/fonts.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit>
<edit name="hintstyle" mode="assign"><const>hintnone</const></edit></match>
<alias binding="strong"><family>Liberation Sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>)");
    settings.close();

    for (const bool ownSettings : {false, true}) {
        QProcess generator;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (ownSettings) {
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
            environment.insert(QStringLiteral("HOME"), dir.path());
        }
        generator.setProcessEnvironment(environment);
        const QString single = dir.filePath(QStringLiteral("chart.jpg"));
        const QString doubled = dir.filePath(QStringLiteral("chart@2x.jpg"));
        generator.start(QStringLiteral(PELVORA_BINARY_DIR "/tools/chart_generator"), {single, doubled});
        QVERIFY(generator.waitForFinished(30000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
        for (const auto &[made, committed] :
             {std::pair{single, QStringLiteral("chart.jpg")}, std::pair{doubled, QStringLiteral("chart@2x.jpg")}}) {
            QFile file(made);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == builtInChart(QStringLiteral(":/") + committed),
                     qPrintable(
                         QStringLiteral("%1 differs from resources/%1 (%2 settings); rebuild it with the "
                                        "chart target")
                             .arg(committed, ownSettings ? QStringLiteral("the user's") : QStringLiteral("default"))));
        }
    }
}

void ResourcesTest::damagedStreamsGiveNoPicture_data()
{
    const QByteArray stream = builtInChart();
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("start marker only") << stream.left(2);
    QTest::newRow("header cut") << stream.left(300);
    QTest::newRow("half the scan") << stream.left(stream.size() / 2);
    QTest::newRow("end marker missing") << stream.left(stream.size() - 2);
    QByteArray notJpeg = stream;
    notJpeg[0] = 'P';
    QTest::newRow("not a JPEG") << notJpeg;
    QByteArray huge = stream;
    const qsizetype sof = stream.indexOf(QByteArray("\xFF\xC0", 2));
    huge[sof + 5] = char(0xFF); // 65280 rows
    QTest::newRow("absurd height") << huge;
    QTest::newRow("text") << QByteArray("Érték: 4,70 uF  10V");
}

void ResourcesTest::damagedStreamsGiveNoPicture()
{
    QFETCH(QByteArray, damaged);
    QVERIFY(decodeJpegImage(damaged).isNull());
}

void ResourcesTest::randomByteFlipsNeverCrash()
{
    const QByteArray stream = builtInChart();
    QRandomGenerator random(475);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = stream;
        for (int flips = 0; flips < 1 + round % 4; ++flips) {
            const qsizetype at = random.bounded(qsizetype(2), damaged.size());
            damaged[at] = char(damaged[at] ^ (1 << random.bounded(8)));
        }
        const QImage image = decodeJpegImage(damaged);
        if (!image.isNull()) {
            QVERIFY(image.width() <= 4096 && image.height() <= 4096);
            ++decoded;
        }
    }
    qInfo("%d of 3000 damaged streams still decoded", decoded);
}

void ResourcesTest::everyTruncationGivesNoPicture()
{
    const QByteArray stream = builtInChart();
    for (qsizetype length = 0; length < stream.size(); length += length < 1024 ? 1 : 7) {
        if (!decodeJpegImage(stream.left(length)).isNull())
            QFAIL(qPrintable(QStringLiteral("a stream cut at %1 bytes gave a picture").arg(length)));
    }
    QVERIFY(!decodeJpegImage(stream).isNull());
}

void ResourcesTest::chartDecodesAtFirstPaintAndIsReused()
{
    QWidget parent;
    // at a ratio of 1 the large stream is never needed: shown without it
    auto *chart = new ChartView(QStringLiteral(":/chart.jpg"), QStringLiteral(":/no-such-chart.jpg"), &parent);
    chart->setGeometry(0, 0, 300, 300);
    const QImage first = rendered(chart);
    QCOMPARE(first, decodeJpegImage(builtInChart()).convertToFormat(QImage::Format_RGB888));
    QCOMPARE(rendered(chart), first);

    // drawn at the top-left corner, unscaled, in a larger control too
    chart->setGeometry(0, 0, 320, 340);
    const QImage larger = rendered(chart);
    QCOMPARE(larger.copy(0, 0, 300, 300), first);

    // the pixels made at build time are the decoder's, and shown without decoding
    const QImage builtIn = ChartView::builtInSinglePixels();
    QCOMPARE(builtIn.format(), QImage::Format_RGB32);
    QCOMPARE(builtIn, decodeJpegImage(builtInChart()));
    auto *undecoded =
        new ChartView(QStringLiteral(":/no-such-chart.jpg"), QStringLiteral(":/no-such-chart.jpg"), &parent, builtIn);
    undecoded->setGeometry(0, 0, 300, 300);
    QCOMPARE(rendered(undecoded), first);
}

void ResourcesTest::damagedChartShowsTheNote()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(builtInChart().left(5000));
    file.close();

    // the note is on white, so it stays black under a light-on-dark scheme
    QWidget parent;
    QPalette scheme = parent.palette();
    scheme.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    scheme.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    parent.setPalette(scheme);
    auto *chart = new ChartView(file.fileName(), file.fileName(), &parent);
    chart->setGeometry(0, 0, 300, 300);
    const QImage shown = rendered(chart);
    for (const QPoint corner : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 299), QPoint(299, 299)})
        QCOMPARE(shown.pixelColor(corner), QColor(Qt::white));
    int dark = 0;
    for (int x = 0; x < 300; ++x)
        dark += shown.pixelColor(x, 150).lightness() < 128 || shown.pixelColor(x, 145).lightness() < 128;
    QVERIFY2(dark > 10, "the note is written in the box");

    // a missing file too
    auto *missing = new ChartView(QStringLiteral(":/no-such-chart.jpg"), QString(), &parent);
    missing->setGeometry(0, 0, 300, 300);
    const QImage noted = rendered(missing);
    QCOMPARE(noted.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(noted, shown);
}

void ResourcesTest::chartLooksTheSameInEveryStage()
{
    qputenv("LC_ALL", "C");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *chart = child<ChartView>(window, names::chart);
    const QImage expected = decodeJpegImage(builtInChart()).convertToFormat(QImage::Format_RGB888);
    QCOMPARE(rendered(chart), expected);
    for (const QString &item :
         {names::item(1, u'H'), names::item(2, u'9'), names::item(3, u'9'), names::item(4, u'0'), names::clearItem}) {
        trigger(window, item);
        QCOMPARE(rendered(chart), expected);
    }
    // the window shows it at 24, 104 of the client area
    QCOMPARE(rendered(window.centralWidget()).copy(24, 104, 300, 300), expected);
}

// The hand-made 32 px icon: opaque only in columns 1-30, rows 5-26, which is
// black; a white bar in columns 2-3, rows 6-25; the four characters in white
// strokes, rows 8-23, within their columns. The drawing must give it exactly.
// The Windows build has no Qt to draw the icon, so it takes the committed
// resources/pelvora.ico: that must be the renderer's output, byte for byte.
void ResourcesTest::windowsIconIsTheDrawing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString made = dir.filePath(QStringLiteral("pelvora.ico"));
    QStringList arguments{QStringLiteral("ico"), made};
    for (const int px : {PELVORA_WINDOWS_ICON_SIZES_LIST})
        arguments << QString::number(px);
    QProcess renderer;
    renderer.start(QStringLiteral(PELVORA_BINARY_DIR "/tools/icon_renderer"), arguments);
    QVERIFY(renderer.waitForFinished(30000));
    QCOMPARE(renderer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(renderer.exitCode(), 0);
    QFile rendered(made), committed(QStringLiteral(PELVORA_SOURCE_DIR "/resources/pelvora.ico"));
    QVERIFY(rendered.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(rendered.readAll() == committed.readAll(),
             "resources/pelvora.ico differs from the drawing; rebuild it with the windows_icon target");
}

// The Windows window shows its 96-dpi chart from the committed
// resources/windows/chart.bmp, without decoding it: that must hold the pixels
// this window decodes from the built-in stream, every one.
void ResourcesTest::windowsChartIsTheChartsPixels()
{
    const QImage committed(QStringLiteral(PELVORA_SOURCE_DIR "/resources/windows/chart.bmp"));
    QVERIFY2(!committed.isNull(), "resources/windows/chart.bmp does not load");
    QVERIFY2(committed.convertToFormat(QImage::Format_RGB32) == decodeJpegImage(builtInChart()),
             "resources/windows/chart.bmp differs from the chart; rebuild it with the windows_chart target");
}

void ResourcesTest::iconPixels()
{
    QImageReader reader(QStringLiteral(PELVORA_SOURCE_DIR "/resources/pelvora.xpm"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.colorCount() <= 16);
    QCOMPARE(drawIcon(32).convertToFormat(QImage::Format_ARGB32), icon.convertToFormat(QImage::Format_ARGB32));

    const int glyphs[4][2] = {{7, 11}, {13, 16}, {18, 21}, {23, 26}};
    auto inGlyph = [&](int x, int y) {
        if (y < 8 || y > 23)
            return -1;
        for (int g = 0; g < 4; ++g)
            if (x >= glyphs[g][0] && x <= glyphs[g][1])
                return g;
        return -1;
    };
    bool glyphTop[4] = {}, glyphBottom[4] = {}, glyphLeft[4] = {}, glyphRight[4] = {};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor c = icon.pixelColor(x, y);
            const bool body = x >= 1 && x <= 30 && y >= 5 && y <= 26;
            QCOMPARE(c.alpha(), body ? 255 : 0);
            if (!body)
                continue;
            const bool bar = (x == 2 || x == 3) && y >= 6 && y <= 25;
            const int g = inGlyph(x, y);
            if (bar) {
                QCOMPARE(c, QColor(Qt::white));
            } else if (g < 0) {
                QCOMPARE(c, QColor(Qt::black));
            } else {
                QVERIFY(c == QColor(Qt::white) || c == QColor(Qt::black));
                if (c == QColor(Qt::white)) {
                    glyphTop[g] |= y == 8;
                    glyphBottom[g] |= y == 23;
                    glyphLeft[g] |= x == glyphs[g][0];
                    glyphRight[g] |= x == glyphs[g][1];
                }
            }
        }
    }
    for (int g = 0; g < 4; ++g) {
        QVERIFY2(glyphTop[g] && glyphBottom[g], "each character is 16 rows tall");
        QVERIFY2(glyphLeft[g] && glyphRight[g], "each character fills its columns");
    }
}

// A row of an icon as runs of what its pixels are: T transparent, B black,
// W white, or, when `exact`, G for anything between (a smoothed edge); not
// exact, each pixel counts as the nearest of T, B and W.
QString runs(const QImage &icon, int y, bool exact)
{
    QString out;
    for (int x = 0; x < icon.width(); ++x) {
        const QRgb p = icon.pixel(x, y);
        QChar c;
        if (exact)
            c = qAlpha(p) == 0 ? u'T' : p == qRgb(0, 0, 0) ? u'B' : p == qRgb(255, 255, 255) ? u'W' : u'G';
        else
            c = qAlpha(p) < 128 ? u'T' : qGray(p) < 128 ? u'B' : u'W';
        if (out.isEmpty() || out.back() != c)
            out += c;
    }
    return out;
}

// The first row whose runs match `pattern`, or -1.
int rowMatching(const QImage &icon, const QRegularExpression &pattern, bool exact)
{
    for (int y = 0; y < icon.height(); ++y)
        if (pattern.match(runs(icon, y, exact)).hasMatch())
            return y;
    return -1;
}

// Every size the icon theme gets is the drawing at that size, and every one
// but the hand-made 32 px reads as the badge: a row crosses the black body,
// the white band and the white code box in pure colours, with sharp edges,
// and the box holds the code, or at the smallest sizes marks that look like
// it. Above 32 px the band carries its "+" and the code is smooth, not the
// 32 px pixels blown up; under 32 px every pixel is pure black or white.
void ResourcesTest::iconThemeSizes_data()
{
    QTest::addColumn<int>("px");
    for (const int px : {PELVORA_ICON_SIZES_LIST})
        QTest::addRow("%d px", px) << px;
}

void ResourcesTest::iconThemeSizes()
{
    QFETCH(int, px);
    const QString file = QStringLiteral(PELVORA_BINARY_DIR "/resources/icons/%1x%1/" PELVORA_APP_ID ".png").arg(px);
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(px, px));
    QCOMPARE(icon, drawIcon(px).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(px / 2, px / 2)), 255);
    if (px == 32)
        return; // pinned pixel for pixel by iconPixels

    // body, band, body, code box, body: the band and the box apart
    const int clean = rowMatching(icon, QRegularExpression(QStringLiteral("^T?BWBWBT?$")), true);
    QVERIFY2(clean >= 0, "a row across band and box in pure colours");
    int boxLeft = 0, whites = 0;
    for (int x = 1; x < px && whites < 2; ++x)
        if (icon.pixel(x, clean) == qRgb(255, 255, 255) && icon.pixel(x - 1, clean) == qRgb(0, 0, 0) && ++whites == 2)
            boxLeft = x;
    int boxRight = boxLeft;
    while (icon.pixel(boxRight + 1, clean) == qRgb(255, 255, 255))
        ++boxRight;
    QVERIFY2(boxRight - boxLeft + 1 >= px / 2, "the code box is the body's larger part");
    // as on the badge, the body frames the box more above than beside it
    const auto black = [&](int x, int y) { return qAlpha(icon.pixel(x, y)) >= 128 && qGray(icon.pixel(x, y)) < 128; };
    int boxTop = clean;
    while (icon.pixel(boxLeft, boxTop - 1) == qRgb(255, 255, 255))
        --boxTop;
    int above = 0, beside = 0;
    while (black(boxLeft, boxTop - 1 - above))
        ++above;
    while (black(boxRight + 1 + beside, clean))
        ++beside;
    QVERIFY2(above > beside,
             qPrintable(QStringLiteral("%1 px of body above the box, %2 beside").arg(above).arg(beside)));

    // the characters in the box: columns of ink, apart from one another
    int characters = 0;
    bool inInk = false;
    for (int x = boxLeft + 1; x < boxRight; ++x) {
        bool ink = false;
        for (int y = 0; y < px; ++y)
            ink |= qAlpha(icon.pixel(boxLeft, y)) == 255 && qGray(icon.pixel(boxLeft, y)) >= 128 &&
                   qGray(icon.pixel(x, y)) < 128;
        characters += ink && !inInk;
        inInk = ink;
    }
    if (px >= 22)
        QCOMPARE(characters, 4); // A, 4, 7, 5, each legible on its own
    else
        QVERIFY2(characters >= 2, "marks like a line of text");

    if (px > 32) {
        QVERIFY2(rowMatching(icon, QRegularExpression(QStringLiteral("^T?BWBWBWB")), false) >= 0,
                 "a \"+\" on the band");
        const QImage blownUp = drawIcon(32)
                                   .scaled(px, px, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(icon != blownUp, "drawn at its size");
        int grey = 0;
        for (int y = 0; y < px; ++y)
            for (int x = boxLeft; x <= boxRight; ++x)
                grey +=
                    qAlpha(icon.pixel(x, y)) == 255 && qGray(icon.pixel(x, y)) > 32 && qGray(icon.pixel(x, y)) < 224;
        QVERIFY2(grey > px / 4, "smooth characters");
    } else {
        for (int y = 0; y < px; ++y)
            QVERIFY2(!runs(icon, y, true).contains(u'G'), qPrintable(QStringLiteral("row %1 on whole pixels").arg(y)));
    }
}

// The scalable icon is the 256 px drawing: its white rectangles, the band and
// the code box, are where drawIcon(256) has them, edge for edge.
void ResourcesTest::scalableIcon()
{
    QFile file(QStringLiteral(PELVORA_BINARY_DIR "/resources/icons/scalable/" PELVORA_APP_ID ".svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QCOMPARE(svg, iconSvg());
    QVERIFY(svg.contains("viewBox=\"0 0 256 256\""));
    const QImage icon = drawIcon(256).convertToFormat(QImage::Format_ARGB32);
    const QRegularExpression rectangle(QStringLiteral(
        "<rect x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\" fill=\"#ffffff\"/>"));
    int rectangles = 0;
    for (auto it = rectangle.globalMatch(QString::fromUtf8(svg)); it.hasNext(); ++rectangles) {
        const QRegularExpressionMatch m = it.next();
        const int x = m.captured(1).toInt(), y = m.captured(2).toInt();
        const int right = x + m.captured(3).toInt(), bottom = y + m.captured(4).toInt();
        // white just inside each corner, black just outside the left and top
        for (const QPoint &inside :
             {QPoint(x, y), QPoint(right - 1, y), QPoint(x, bottom - 1), QPoint(right - 1, bottom - 1)})
            QCOMPARE(icon.pixel(inside), qRgb(255, 255, 255));
        QCOMPARE(icon.pixel(x - 1, y), qRgb(0, 0, 0));
        QCOMPARE(icon.pixel(x, y - 1), qRgb(0, 0, 0));
    }
    QCOMPARE(rectangles, 2);
}

// The icon engine asks for whatever size a desktop wants: each is drawn, at
// its size, with a transparent margin above and below the body and the body
// black at its left end.
void ResourcesTest::iconAtAnySize()
{
    for (int px = 1; px <= 300; ++px) {
        const QImage icon = drawIcon(px).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(px, px));
        QVERIFY2(qAlpha(icon.pixel(px / 2, px / 2)) == 255, qPrintable(QString::number(px)));
        if (px < 4)
            continue;
        QVERIFY2(qAlpha(icon.pixel(px / 2, 0)) == 0 && qAlpha(icon.pixel(px / 2, px - 1)) == 0,
                 qPrintable(QString::number(px)));
        int x = 0;
        while (qAlpha(icon.pixel(x, px / 2)) == 0)
            ++x;
        QVERIFY2(icon.pixel(x, px / 2) == qRgb(0, 0, 0), qPrintable(QString::number(px)));
    }
}

void ResourcesTest::windowCarriesTheIcon()
{
    MainWindow window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(
        icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(PELVORA_SOURCE_DIR "/resources/pelvora.xpm")).convertToFormat(QImage::Format_ARGB32));
}

// The window icon is the drawing, sharp at each size a window icon offers:
// those of a frame and of a task bar or switcher, and none larger, since X11
// draws and sends every size before the window's first paint.
void ResourcesTest::windowIconSizes()
{
    const QIcon icon = applicationIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)) && sizes.contains(QSize(48, 48)));
    for (const QSize &size : sizes)
        QVERIFY2(size.width() <= 48, qPrintable(QString::number(size.width())));
    for (const QSize &size : sizes) {
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 drawIcon(size.width()).convertToFormat(QImage::Format_ARGB32));
    }
    QCOMPARE(
        icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(PELVORA_SOURCE_DIR "/resources/pelvora.xpm")).convertToFormat(QImage::Format_ARGB32));
    // on a screen scaled by 2, a 32 px icon is drawn at 64 device pixels
    const QPixmap scaled = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(scaled.devicePixelRatio(), 2.0);
    QImage sharp = drawIcon(64).convertToFormat(QImage::Format_ARGB32);
    sharp.setDevicePixelRatio(2.0);
    QCOMPARE(scaled.toImage().convertToFormat(QImage::Format_ARGB32), sharp);
}

// The desktop knows the program by one id: the name the toolkit gives the
// desktop (and Wayland), the desktop entry's file name and icon, the
// metainfo's id and launchable, and the icon files must all be it.
void ResourcesTest::applicationDescription()
{
    describeApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Pelvora kódok"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(PELVORA_VERSION));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Pelvora"));
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(id.contains(QLatin1Char('.')));

    const QString dir = QStringLiteral(PELVORA_BINARY_DIR "/resources/");
    QFile entry(dir + id + QStringLiteral(".desktop"));
    QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
    const QString desktop = QString::fromUtf8(entry.readAll());
    QVERIFY(desktop.contains(QStringLiteral("\nIcon=") + id + QLatin1Char('\n')));
    QFile meta(dir + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(meta.open(QIODevice::ReadOnly), qPrintable(meta.fileName()));
    const QString metainfo = QString::fromUtf8(meta.readAll());
    QVERIFY(metainfo.contains(QStringLiteral("<id>") + id + QStringLiteral("</id>")));
    QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">") + id +
                              QStringLiteral(".desktop</launchable>")));
    QVERIFY(metainfo.contains(QStringLiteral("<icon type=\"stock\">") + id + QStringLiteral("</icon>")));
    QVERIFY(metainfo.contains(QStringLiteral("<release version=\"" PELVORA_VERSION "\"")));
    QVERIFY(QFile::exists(dir + QStringLiteral("icons/32x32/") + id + QStringLiteral(".png")));
    QVERIFY(QFile::exists(dir + QStringLiteral("icons/scalable/") + id + QStringLiteral(".svg")));
}

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
