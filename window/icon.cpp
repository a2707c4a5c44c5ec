#include "icon.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// ---- 32 px: the hand-made icon, "A475" in white strokes on the black body

// A stroke one unit wide along a line of points on the 32-unit grid, in
// pixel-edge coordinates (pixel (c, r) spans c..c+1, r..r+1). A steep stroke
// is one unit wide across, a flat one one unit high. The points of the steep
// strokes sit where the 32 px icon steps to the next column, so that sampling
// at pixel centres gives its steps exactly.
struct Stroke {
    bool steep;
    std::vector<QPointF> points;
};

const std::vector<Stroke> &strokes()
{
    static const std::vector<Stroke> all = {
        // A, columns 7-11
        {true, {{9.5, 8}, {9, 10}, {8, 14}, {7.5, 15}, {7.5, 24}}},
        {true, {{9.5, 8}, {10, 10}, {11, 14}, {11.5, 15}, {11.5, 24}}},
        {false, {{7, 16.5}, {12, 16.5}}},
        // 4, columns 13-16
        {true, {{16.5, 8}, {16.5, 24}}},
        {true, {{15.5, 9}, {15, 11}, {14, 14}, {13.5, 15}, {13.5, 17}}},
        {false, {{13, 16.5}, {17, 16.5}}},
        // 7, columns 18-21
        {false, {{18, 8.5}, {22, 8.5}}},
        {true, {{21.5, 9}, {21, 12}, {20, 16}, {19.5, 24}}},
        // 5, columns 23-26
        {false, {{23, 8.5}, {27, 8.5}}},
        {true, {{23.5, 9}, {23.5, 15}}},
        {false, {{23, 14.5}, {26, 14.5}}},
        {true, {{26.5, 15}, {26.5, 23}}},
        {false, {{24, 23.5}, {26, 23.5}}},
        {true, {{23.5, 22}, {23.5, 23}}},
    };
    return all;
}

// the body and the polarity bar, as (left, top, right, bottom)
constexpr std::array<qreal, 4> body32{1, 5, 31, 27};
constexpr std::array<qreal, 4> bar32{2, 6, 4, 26};

// Each segment of a stroke as its own quadrilateral, all turning the same
// way, so that their union is filled with the nonzero rule.
std::vector<QPolygonF> strokeQuads()
{
    std::vector<QPolygonF> quads;
    for (const Stroke &stroke : strokes()) {
        const QPointF half = stroke.steep ? QPointF(0.5, 0) : QPointF(0, 0.5);
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            const QPointF a = stroke.points[i - 1], b = stroke.points[i];
            QPolygonF quad{a - half, a + half, b + half, b - half};
            const QPointF u = quad[1] - quad[0], v = quad[2] - quad[1];
            if (u.x() * v.y() - u.y() * v.x() < 0)
                std::reverse(quad.begin(), quad.end());
            quads.push_back(quad);
        }
    }
    return quads;
}

QRectF rect(const std::array<qreal, 4> &r)
{
    return QRectF(QPointF(r[0], r[1]), QPointF(r[2], r[3]));
}

void drawHandMade(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(body32), Qt::black);
    painter.fillRect(rect(bar32), Qt::white);
    QPainterPath strokesPath;
    strokesPath.setFillRule(Qt::WindingFill);
    for (const QPolygonF &quad : strokeQuads())
        strokesPath.addPolygon(quad);
    painter.fillPath(strokesPath, Qt::white);
}

// ---- under 32 px: the badge in whole pixels, too small for a "+"

// "A475" in a 3 x 5 pixel face, one string of rows per character
constexpr std::array<std::array<const char *, 5>, 4> tinyCode{{
    {".#.", "#.#", "###", "#.#", "#.#"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "..#", "..#", ".#.", ".#."},
    {"###", "#..", "##.", "..#", "##."},
}};

// From 22 px the body is 22 x 13 with the code legible in the box; smaller,
// the body spans the icon and the box holds only the look of a line of text.
// As on the badge, the band runs the body's height and the body frames the
// box with more black above and below than beside it.
void drawSmall(QPainter &painter, int px)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto fill = [&](int x, int y, int w, int h, Qt::GlobalColor colour) {
        if (w > 0 && h > 0)
            painter.fillRect(QRect(x, y, w, h), colour);
    };
    if (px >= 22) {
        const int left = (px - 22) / 2, top = (px - 13) / 2;
        fill(left, top, 22, 13, Qt::black);
        fill(left + 1, top + 1, 2, 11, Qt::white); // the band
        fill(left + 4, top + 2, 17, 9, Qt::white); // the code box
        for (std::size_t g = 0; g < tinyCode.size(); ++g)
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (tinyCode[g][static_cast<std::size_t>(row)][col] == '#')
                        fill(left + 5 + static_cast<int>(g) * 4 + col, top + 4 + row, 1, 1, Qt::black);
        return;
    }
    const int height = std::max(1, px / 2), top = (px - height + 1) / 2;
    fill(0, top, px, height, Qt::black);
    const int band = std::max(1, px / 8);
    fill(1, top + 1, band, height - 2, Qt::white);
    if (px < 8)
        return;
    const int boxLeft = band + 2, boxWidth = px - boxLeft - 1, inset = height >= 8 ? 2 : 1;
    fill(boxLeft, top + inset, boxWidth, height - 2 * inset, Qt::white);
    // short marks across the middle of the box, like characters
    const int markTop = top + height / 2 - 1;
    for (int x = boxLeft + 1; x + 1 < boxLeft + boxWidth; x += 3)
        fill(x, markTop, 2, 2, Qt::black);
}

// ---- over 32 px and the SVG: the badge itself, drawn smooth

// In the window's badge units: the body 80 x 40 at the origin, the band
// inside its left end, the code box where the window puts Label4.
constexpr QRectF badgeBody(0, 0, 80, 40);
constexpr QRectF badgeBand(1, 1, 18, 38);
constexpr QRectF badgeBox(25, 7, 50, 26);
constexpr qreal badgeCorner = 2.5;

// The code's outline in badge units: bold strokes, each character cut
// straight at its own box, with the cap height of the window's bold text.
QPainterPath codeOutline()
{
    constexpr qreal capHeight = 15;
    constexpr qreal stroke = 2.9;
    constexpr qreal gap = 1.7;
    struct Glyph {
        qreal width;
        QPainterPath centre;
    };
    const auto line = [](std::initializer_list<QPointF> points) {
        QPainterPath path;
        bool first = true;
        for (const QPointF &p : points) {
            if (first)
                path.moveTo(p);
            else
                path.lineTo(p);
            first = false;
        }
        return path;
    };
    const qreal h = capHeight, s = stroke;
    std::vector<Glyph> glyphs;
    {
        const qreal w = 12.6;
        QPainterPath a = line({{s * 0.5, h + s}, {w / 2 - 0.3, -0.4}, {w / 2 + 0.3, -0.4}, {w - s * 0.5, h + s}});
        a.addPath(line({{2, h * 0.70}, {w - 2, h * 0.70}}));
        glyphs.push_back({w, a});
    }
    {
        const qreal w = 10.2, stem = w - s * 0.5 - 1.0;
        QPainterPath four = line({{stem, h + 1}, {stem, -1}, {s * 0.5, h * 0.70}});
        four.addPath(line({{0, h * 0.70}, {w, h * 0.70}}));
        glyphs.push_back({w, four});
    }
    {
        const qreal w = 9.6;
        glyphs.push_back({w, line({{0, s * 0.5}, {w - s * 0.5, s * 0.5}, {w * 0.36, h + 1}})});
    }
    {
        const qreal w = 10.6;
        QPainterPath five = line({{w - 0.3, s * 0.5}, {s * 0.5 + 0.4, s * 0.5}, {s * 0.5, h * 0.50}});
        // the bowl, its own stroke: an ellipse whose outer edge touches the
        // box's right and bottom, from its upper left round to its lower left
        const qreal rx = (w - s) / 2 + 0.4, ry = (h * 0.64 - s) / 2;
        const QRectF bowl(w - s * 0.5 - 2 * rx, h - s * 0.5 - 2 * ry, 2 * rx, 2 * ry);
        QPainterPath arc;
        arc.arcMoveTo(bowl, 150);
        arc.arcTo(bowl, 150, -285);
        five.addPath(arc);
        glyphs.push_back({w, five});
    }
    qreal total = -gap;
    for (const Glyph &g : glyphs)
        total += g.width + gap;
    QPainterPathStroker stroker;
    stroker.setWidth(s);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    qreal x = badgeBox.center().x() - total / 2;
    const qreal y = badgeBox.center().y() - h / 2;
    for (const Glyph &g : glyphs) {
        QPainterPath cut;
        cut.addRect(QRectF(0, 0, g.width, h));
        QPainterPath stroked = stroker.createStroke(g.centre);
        stroked.setFillRule(Qt::WindingFill);
        const QPainterPath shape = stroked.simplified().intersected(cut);
        outline.addPath(shape.translated(x, y));
        x += g.width + gap;
    }
    // no edges cross after simplified(), so the A's counter is a hole by
    // the even-odd rule, in the SVG too
    QPainterPath simple = outline.simplified();
    simple.setFillRule(Qt::OddEvenFill);
    return simple;
}

// The "+" on the band, in badge units.
QPainterPath plusSign()
{
    const QPointF c = badgeBand.center();
    const qreal a = 5.5, b = 1.4;
    QPainterPath plus;
    plus.addPolygon(QPolygonF({c + QPointF(-a, -b), c + QPointF(-b, -b), c + QPointF(-b, -a), c + QPointF(b, -a),
                               c + QPointF(b, -b), c + QPointF(a, -b), c + QPointF(a, b), c + QPointF(b, b),
                               c + QPointF(b, a), c + QPointF(-b, a), c + QPointF(-b, b), c + QPointF(-a, b)}));
    plus.closeSubpath();
    return plus;
}

// Badge units to icon pixels: the body 15/16 of the icon wide, centred.
QTransform badgeToIcon(qreal px)
{
    const qreal scale = px * 15 / 16 / badgeBody.width();
    QTransform t;
    t.translate(px / 2, px / 2);
    t.scale(scale, scale);
    t.translate(-badgeBody.center().x(), -badgeBody.center().y());
    return t;
}

// The rectangle on whole pixels, so that the edges of the body, the band and
// the box stay sharp however smooth the rest is.
QRectF onPixels(const QTransform &t, const QRectF &r)
{
    const QRectF m = t.mapRect(r);
    return QRectF(QPointF(std::round(m.left()), std::round(m.top())),
                  QPointF(std::round(m.right()), std::round(m.bottom())));
}

struct BadgeShapes {
    QPainterPath body;
    QRectF band;
    QRectF box;
    QPainterPath plus;
    QPainterPath code;
};

BadgeShapes badgeShapes(qreal px)
{
    const QTransform t = badgeToIcon(px);
    BadgeShapes shapes;
    const QRectF body = onPixels(t, badgeBody);
    const qreal corner = badgeCorner * t.m11();
    shapes.body.addRoundedRect(body, corner, corner);
    // the band's black outline at least a pixel wide, as on the window's badge
    const qreal inset = std::max<qreal>(1, std::round(badgeBand.left() * t.m11()));
    shapes.band = QRectF(QPointF(body.left() + inset, body.top() + inset),
                         QSizeF(std::round(badgeBand.width() * t.m11()), body.height() - 2 * inset));
    shapes.box = onPixels(t, badgeBox);
    shapes.plus = t.map(plusSign());
    shapes.code = t.map(codeOutline());
    return shapes;
}

void drawLarge(QPainter &painter, int px)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const BadgeShapes shapes = badgeShapes(px);
    painter.fillPath(shapes.body, Qt::black);
    painter.fillRect(shapes.band, Qt::white);
    painter.fillRect(shapes.box, Qt::white);
    painter.fillPath(shapes.plus, Qt::black);
    painter.fillPath(shapes.code, Qt::black);
}

// The SVG's own grid: what drawIcon(256) draws, in its pixels.
constexpr int svgSide = 256;

QByteArray number(qreal v)
{
    return QByteArray::number(std::round(v * 1000) / 1000, 'g', 8);
}

QByteArray pathData(const QPainterPath &path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty())
                d += "Z ";
            d += "M";
        } else if (e.isLineTo()) {
            d += "L";
        } else if (e.isCurveTo()) {
            d += "C";
        } else {
            d += " ";
        }
        d += number(e.x) + "," + number(e.y) + " ";
    }
    if (!d.isEmpty())
        d += "Z";
    return d;
}

QByteArray rectElement(const QRectF &r, const char *colour)
{
    return "  <rect x=\"" + number(r.x()) + "\" y=\"" + number(r.y()) + "\" width=\"" + number(r.width()) +
           "\" height=\"" + number(r.height()) + "\" fill=\"" + colour + "\"/>\n";
}

} // namespace

QImage drawIcon(int px)
{
    QImage icon(px, px, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    if (px == 32) {
        drawHandMade(painter);
    } else if (px < 32) {
        drawSmall(painter, px);
    } else {
        drawLarge(painter, px);
    }
    painter.end();
    return icon;
}

QByteArray iconSvg()
{
    const BadgeShapes shapes = badgeShapes(svgSide);
    const QByteArray side = QByteArray::number(svgSide);
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
    svg += "  <path fill=\"#000000\" d=\"" + pathData(shapes.body) + "\"/>\n";
    svg += rectElement(shapes.band, "#ffffff");
    svg += rectElement(shapes.box, "#ffffff");
    svg += "  <path fill=\"#000000\" fill-rule=\"nonzero\" d=\"" + pathData(shapes.plus) + "\"/>\n";
    svg += "  <path fill=\"#000000\" fill-rule=\"evenodd\" d=\"" + pathData(shapes.code) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}
