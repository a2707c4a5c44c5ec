// Run with QT_SCALE_FACTOR=2: the whole layout scales, the badge stays crisp.

#include <QLabel>
#include <QTest>

#include "elekt.h"

class WindowScaleTest : public QObject {
    Q_OBJECT

private slots:
    void layoutScalesProportionally()
    {
        TELEKT window;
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
        QCOMPARE(window.findChild<QLabel *>("Label1")->font().pixelSize(), 16);
    }
};

QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
