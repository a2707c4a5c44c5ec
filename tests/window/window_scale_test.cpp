// Run with QT_SCALE_FACTOR=2: the whole layout scales, the badge stays crisp.
// chartIsSharpAtTheScreensRatio also runs with QT_SCALE_FACTOR=1.5.

#include <QFile>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "chart.h"
#include "main_window.h"
#include "window_fixture.h"

namespace {

QImage builtIn(const char *name)
{
    QFile file{QLatin1String(name)};
    return file.open(QIODevice::ReadOnly) ? decodeJpegImage(file.readAll()) : QImage();
}

// The mean difference of the grey levels of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void layoutScalesProportionally()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatio(), 2.0);
        QCOMPARE(window.centralWidget()->size(), QSize(346, 422)); // layout units stay the same

        const QImage shown = window.centralWidget()->grab().toImage();
        QCOMPARE(shown.size(), QSize(692, 844));
        const auto at = [&](int x, int y) { return shown.pixelColor(2 * x, 2 * y); };
        const QColor face = window.palette().color(QPalette::Button);
        // badge at 96,8: band interior, band outline, body, background; each scaled pixel is solid
        for (const QPoint offset : {QPoint(0, 0), QPoint(1, 1)}) {
            QCOMPARE(shown.pixelColor(2 * (96 + 30) + offset.x(), 2 * (8 + 25) + offset.y()), QColor(Qt::white));
            QCOMPARE(shown.pixelColor(2 * (96 + 20) + offset.x(), 2 * (8 + 25) + offset.y()), QColor(Qt::black));
        }
        QCOMPARE(at(96 + 96, 8 + 25), QColor(Qt::black));
        QCOMPARE(at(96 + 5, 8 + 25), face);
        QCOMPARE(at(142 + 1, 21 + 1), QColor(Qt::white)); // code box
        QCOMPARE(valueLine(window)->font().pixelSize(), 16);
    }

    // The chart is drawn from the 2x stream, at 300 x 300 in layout units:
    // exactly at a ratio of 2, smoothly scaled at any other, never a 1x
    // picture blown up.
    void chartIsSharpAtTheScreensRatio()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal ratio = window.devicePixelRatio();
        QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
        auto *chart = child<ChartView>(window, names::chart);
        QCOMPARE(chart->size(), QSize(300, 300));
        const QPixmap grabbed = chart->grab();
        QCOMPARE(grabbed.deviceIndependentSize(), QSizeF(300, 300));
        QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1); // compared as device pixels
        const int side = qRound(300 * ratio);
        QCOMPARE(shown.size(), QSize(side, side));

        const QImage doubled = builtIn(":/chart@2x.jpg");
        const QImage single = builtIn(":/chart.jpg");
        QVERIFY(!doubled.isNull() && !single.isNull());
        const QImage blownUp = single.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (ratio == 2) {
            QCOMPARE(shown, doubled.convertToFormat(QImage::Format_RGB32));
            // a 1x picture blown up has every 2 x 2 block flat; the text here has edges inside them
            int uneven = 0;
            for (int y = 0; y < side; y += 2)
                for (int x = 0; x < side; x += 2)
                    uneven += shown.pixel(x, y) != shown.pixel(x + 1, y) ||
                              shown.pixel(x, y) != shown.pixel(x, y + 1) ||
                              shown.pixel(x, y) != shown.pixel(x + 1, y + 1);
            QVERIFY2(uneven > 2000, qPrintable(QString::number(uneven)));
        } else {
            const QImage smooth = doubled.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double fromDoubled = meanDifference(shown, smooth);
            const double fromSingle = meanDifference(shown, blownUp);
            QVERIFY2(
                fromDoubled < 1 && fromSingle > 3 * fromDoubled + 1,
                qPrintable(QStringLiteral("%1 from the 2x stream, %2 from the 1x").arg(fromDoubled).arg(fromSingle)));
        }
        QVERIFY(meanDifference(shown, blownUp) > 1);
    }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
