// Run at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2: the focused control shows its
// focus mark where the model puts it, in the default and a dark scheme;
// nothing else changes with the focus, and no text caret shows.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "main_window.h"
#include "window_fixture.h"
#include "window_model.h"

namespace {

QPalette darkPalette()
{
    QPalette p;
    const QColor text(0xf0, 0xf0, 0xf0), face(0x32, 0x32, 0x32);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, face);
    return p;
}

// The mark's rectangles in device pixels of the client area, one pixel wider
// on each side for the rounding of fractional scales.
QList<QRect> deviceMark(Control control, qreal ratio)
{
    QList<QRect> rects;
    for (const PixelRect &r : makeUp::focusMark(control)) {
        const QRectF scaled(r.x * ratio, r.y * ratio, r.width * ratio, r.height * ratio);
        rects.append(scaled.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
    return rects;
}

// a pixel in the middle of each of the mark's rectangles
QList<QPoint> markCentres(Control control, qreal ratio)
{
    QList<QPoint> points;
    for (const PixelRect &r : makeUp::focusMark(control))
        points.append(QPointF((r.x + r.width / 2.0) * ratio, (r.y + r.height / 2.0) * ratio).toPoint());
    return points;
}

bool within(const QList<QRect> &rects, const QPoint &p)
{
    for (const QRect &r : rects) {
        if (r.contains(p))
            return true;
    }
    return false;
}

} // namespace

class WindowFocusTest : public QObject {
    Q_OBJECT

private slots:
    // A caret would blink at the style's rate (a second on the desktop); a
    // short blink lets the samples below cover both of its halves in a
    // fraction of that.
    void initTestCase() { QApplication::setCursorFlashTime(caretBlink); }
    void init() { qputenv("LC_ALL", "hu_HU.UTF-8"); }
    void cleanup()
    {
        window.reset();
        QApplication::setPalette(QPalette());
    }

    void focusMarkShowsWhereTheFocusIs_data();
    void focusMarkShowsWhereTheFocusIs();
    void noCaretShows_data();
    void noCaretShows();

private:
    void open(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        pick(*window, QStringLiteral("A475"));
    }
    QWidget *control(Control c) { return child<QWidget>(*window, names::of(makeUp::objectName(c))); }
    QImage withFocusOn(Control c)
    {
        control(c)->setFocus();
        QApplication::processEvents();
        QImage image = window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1); // compared as device pixels
        return image;
    }

    static constexpr int caretBlink = 150; // ms, on for half of it and off for half

    std::unique_ptr<MainWindow> window;
};

void WindowFocusTest::focusMarkShowsWhereTheFocusIs_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QPalette();
    QTest::newRow("dark") << darkPalette();
}

void WindowFocusTest::focusMarkShowsWhereTheFocusIs()
{
    QFETCH(QPalette, palette);
    open(palette);
    const qreal ratio = window->devicePixelRatio();
    QApplication::processEvents(); // the focus goes to the value line
    const std::vector<Control> states = makeUp::tabOrder();
    QList<QImage> shown;
    for (const Control c : states)
        shown.append(withFocusOn(c));
    for (std::size_t f = 0; f < states.size(); ++f) {
        const QString name = names::of(makeUp::objectName(states[f]));
        // in the control's own text colour: black on the white code box
        const QColor ink =
            states[f] == Control::codeBox ? QColor(Qt::black) : window->palette().color(QPalette::WindowText);
        for (const QPoint &p : markCentres(states[f], ratio))
            QVERIFY2(shown[f].pixelColor(p) == ink, qPrintable(name));
        for (std::size_t g = 0; g < states.size(); ++g) {
            if (g == f)
                continue;
            QVERIFY2(shown[f] != shown[g], qPrintable(name));
            for (const QPoint &p : markCentres(states[f], ratio))
                QVERIFY2(shown[g].pixelColor(p) != ink, qPrintable(name + QStringLiteral(": marked unfocused")));
            const QList<QRect> marks = deviceMark(states[f], ratio) + deviceMark(states[g], ratio);
            for (int y = 0; y < shown[f].height(); ++y) {
                for (int x = 0; x < shown[f].width(); ++x) {
                    if (shown[f].pixel(x, y) != shown[g].pixel(x, y) && !within(marks, QPoint(x, y)))
                        QFAIL(qPrintable(
                            QStringLiteral("%1: pixel %2,%3 changes outside the marks").arg(name).arg(x).arg(y)));
                }
            }
        }
    }
}

void WindowFocusTest::noCaretShows_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("code box") << int(Control::codeBox);
    QTest::newRow("value line") << int(Control::valueLine);
}

// With the focus on it, and the caret moved inside the text, the control
// looks as it does without the focus but for its mark, through a whole blink.
void WindowFocusTest::noCaretShows()
{
    QFETCH(int, which);
    const Control c = Control(which);
    open(QPalette());
    const qreal ratio = window->devicePixelRatio();
    const QImage unfocused = withFocusOn(Control::chart);
    withFocusOn(c);
    const QList<QRect> marks = deviceMark(c, ratio);
    const PixelRect g = makeUp::geometry(c);
    const QRect area = QRectF(g.x * ratio, g.y * ratio, g.width * ratio, g.height * ratio).toAlignedRect();
    // after the text, where it showed at 1.25 and 1.5, then inside it
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
        for (int moment = 0; moment < 3; ++moment) {
            if (moment == 0)
                QTest::keyClick(control(c), key);
            QImage focused = window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            focused.setDevicePixelRatio(1);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!within(marks, QPoint(x, y)) && focused.pixel(x, y) != unfocused.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("a caret pixel at %1,%2").arg(x).arg(y)));
                }
            }
            QTest::qWait(QApplication::cursorFlashTime() / 3 + 50);
        }
}

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
