// The window in other colour schemes, its menu faces, and the menu bar's
// keys: every text readable (WCAG's 4.5:1 at least) with light text on dark,
// the code box black on white whatever the scheme and, in the default
// scheme, the badge and the box exactly as drawn.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>

#include "main_window.h"
#include "window_fixture.h"

namespace {

// WCAG's relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text with its background in a rendering: the background
// is the commonest colour, the ink the colour that stands out most from it.
double textContrast(const QImage &rendering)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < rendering.height(); ++y)
        for (int x = 0; x < rendering.width(); ++x)
            ++counts[rendering.pixel(x, y) | 0xFF000000u];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

QImage rendered(QWidget *widget, const QRect &area = {})
{
    const QImage image = widget->grab(area.isNull() ? QRect(QPoint(0, 0), widget->size()) : area).toImage();
    return image.convertToFormat(QImage::Format_RGB32);
}

// A text as a label draws it, in `font` with its shaping as `strategy` says,
// on a screen of the given pixel ratio.
QImage drawnText(const QString &text, QFont font, QFont::StyleStrategy strategy, qreal ratio, int flags = 0)
{
    font.setStyleStrategy(strategy);
    QImage image(QSize(400, 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(2, 2, 396, 36), Qt::AlignLeft | Qt::AlignTop | flags, text);
    return image;
}

// Light text on dark: GNOME's dark theme as Qt's GTK 3 theme reads it, and a
// high-contrast scheme.
QPalette darkPalette()
{
    QPalette p;
    const QColor text(0xf0, 0xf0, 0xf0), face(0x32, 0x32, 0x32), disabled(0x82, 0x82, 0x82);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(role, text);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Light, QColor(0x4b, 0x4b, 0x4b));
    p.setColor(QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    p.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    p.setColor(QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

QPalette highContrastPalette()
{
    QPalette p;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                            QPalette::Light, QPalette::HighlightedText})
        p.setColor(role, Qt::white);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Dark, QPalette::Mid,
                            QPalette::Midlight, QPalette::Shadow})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x3f, 0xf2, 0x3f));
    return p;
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        qputenv("LC_ALL", "hu_HU.UTF-8");
        // the application's palette and font as the platform gives them
        QApplication::setPalette(QPalette());
    }
    void cleanup() { window.reset(); }

    void everyTextReadable_data();
    void everyTextReadable();
    void badgeAndBoxUnchangedInTheDefaultScheme();
    void menusShareTheBarsFace();
    void unshapedTextsDrawAsShaped_data();
    void unshapedTextsDrawAsShaped();
    void disabledMenusKeyLeavesTheBarAsItWas();

private:
    void open(const QPalette &palette = QPalette())
    {
        QApplication::setPalette(palette);
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    template <typename T> T *child(const QString &name) { return ::child<T>(*window, name); }
    void enterA475() { pick(*window, QStringLiteral("A475")); }

    std::unique_ptr<MainWindow> window;
};

void WindowLookTest::everyTextReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

void WindowLookTest::everyTextReadable()
{
    QFETCH(QPalette, palette);
    open(palette);
    enterA475();
    child<QAction>(names::clearItem)->trigger();
    enterA475();
    QCOMPARE(child<QLabel>(names::codeBox)->text(), QStringLiteral("A475"));

    const auto check = [](const char *what, const QImage &rendering) {
        const double ratio = textContrast(rendering);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(what)).arg(ratio)));
    };
    // the code box: black on its own white, like the print on the part
    const QImage box = rendered(child<QLabel>(names::codeBox));
    QCOMPARE(box.pixelColor(1, 1), QColor(Qt::white));
    check("code box", box);
    int black = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            black += box.pixel(x, y) == qRgb(0, 0, 0);
    QVERIFY2(black > 20, "the code is black");

    check("value line", rendered(child<QLabel>(names::valueLine), QRect(0, 0, 200, 25)));
    check("credit line", rendered(window->centralWidget(), child<QLabel>(names::credit)->geometry()));
    // the enabled titles; a disabled one is greyed on purpose
    child<QAction>(names::clearItem)->trigger();
    QMenuBar *bar = window->menuBar();
    check("MENÜ on the bar", rendered(bar, bar->actionGeometry(child<QMenu>(names::mainMenu)->menuAction())));
    check("1.karakter on the bar",
          rendered(bar, bar->actionGeometry(child<QMenu>(names::characterMenu(1))->menuAction())));
    for (const QString &name : {names::mainMenu, names::characterMenu(1)}) {
        QMenu *menu = child<QMenu>(name);
        menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QRect item = menu->actionGeometry(menu->actions().first());
        check(qPrintable(name), rendered(menu, item));
        // and highlighted, as the keyboard leaves it
        menu->setActiveAction(menu->actions().first());
        QApplication::processEvents();
        check(qPrintable(name + QStringLiteral(", highlighted")), rendered(menu, item));
        menu->close();
    }
}

// The badge with "A475" in its box, as the window drew it before other schemes
// were looked after.
void WindowLookTest::badgeAndBoxUnchangedInTheDefaultScheme()
{
    open();
    enterA475();
    // the focus gone on to the value line, as it goes once the menu has closed
    QTRY_VERIFY(child<QLabel>(names::valueLine)->hasFocus());
    const QImage shown = rendered(window->centralWidget(), QRect(96, 8, 110, 50));
    const QImage expected(QStringLiteral(PELVORA_SOURCE_DIR "/tests/window/data/badge_a475.png"));
    QVERIFY(!expected.isNull());
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
}

// The drop-down menus in the bar's own face, not the toolkit's default.
void WindowLookTest::menusShareTheBarsFace()
{
    // a platform whose default face differs from the window's, as GNOME's does
    QFont platform(QStringLiteral("DejaVu Sans"));
    platform.setPixelSize(13);
    QApplication::setFont(platform);
    open();
    const QFontInfo bar(window->menuBar()->font());
    QCOMPARE(bar.pixelSize(), 11);
    for (const QString &name : {names::mainMenu, names::characterMenu(1), names::characterMenu(2),
                                names::characterMenu(3), names::characterMenu(4)}) {
        const QFontInfo menu(child<QMenu>(name)->font());
        QCOMPARE(menu.family(), bar.family());
        QCOMPARE(menu.pixelSize(), bar.pixelSize());
        QCOMPARE(menu.bold(), bar.bold());
    }
    QApplication::setFont(QFont());
}

void WindowLookTest::unshapedTextsDrawAsShaped_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("1.5x") << 1.5;
    QTest::newRow("2x") << 2.0;
}

// The menu bar's titles, with their access keys underlined or not, and the
// credit line draw the same pixels in their faces without text shaping as
// with it, and take the same width.
void WindowLookTest::unshapedTextsDrawAsShaped()
{
    QFETCH(qreal, ratio);
    open();
    const QFont barFace = window->menuBar()->font();
    // the comparison tells kerning from none: "A " is kerned
    const QString kerned = QStringLiteral("A  /10V/");
    if (drawnText(kerned, barFace, QFont::PreferDefault, ratio) ==
        drawnText(kerned, barFace, QFont::PreferNoShaping, ratio))
        QSKIP("the window's family kerns nothing that this comparison could see");

    QList<std::tuple<QString, QFont, int>> texts;
    for (const QAction *title : window->menuBar()->actions()) {
        texts.append({title->text(), barFace, Qt::TextShowMnemonic});
        texts.append({title->text(), barFace, Qt::TextHideMnemonic});
    }
    const QLabel *credit = child<QLabel>(names::credit);
    texts.append({credit->text(), credit->font(), 0});
    for (const auto &[text, face, flags] : texts) {
        QVERIFY2(drawnText(text, face, QFont::PreferNoShaping, ratio, flags) ==
                     drawnText(text, face, QFont::PreferDefault, ratio, flags),
                 qPrintable(text));
        QFont shaped = face;
        shaped.setStyleStrategy(QFont::PreferDefault);
        QCOMPARE(QFontMetrics(face).horizontalAdvance(text), QFontMetrics(shaped).horizontalAdvance(text));
    }
}

// Alt+2 at the start opens nothing and highlights nothing; Alt+1 and the
// item's key still work straight after.
void WindowLookTest::disabledMenusKeyLeavesTheBarAsItWas()
{
    open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QMenuBar *bar = window->menuBar();
    const QImage before = rendered(bar);
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        QTest::keyPress(window.get(), Qt::Key_Alt);
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QTest::keyRelease(window.get(), Qt::Key_Alt, Qt::AltModifier);
        QTest::qWait(20);
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(rendered(bar), before);
    }
    QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
    QTRY_VERIFY(child<QMenu>(names::characterMenu(1))->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A);
    QTRY_COMPARE(child<QLabel>(names::codeBox)->text(), QStringLiteral("A"));
}

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
