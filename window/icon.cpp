#include "icon.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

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
constexpr std::array<qreal, 4> body{1, 5, 31, 27};
constexpr std::array<qreal, 4> bar{2, 6, 4, 26};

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

} // namespace

QImage drawIcon(int px)
{
    QImage icon(px, px, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, px != 32);
    painter.scale(px / 32.0, px / 32.0);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(body), Qt::black);
    painter.fillRect(rect(bar), Qt::white);
    QPainterPath strokesPath;
    strokesPath.setFillRule(Qt::WindingFill);
    for (const QPolygonF &quad : strokeQuads())
        strokesPath.addPolygon(quad);
    painter.fillPath(strokesPath, Qt::white);
    painter.end();
    return icon;
}

QByteArray iconSvg()
{
    const auto number = [](qreal v) { return QByteArray::number(v, 'g', 6); };
    const auto rectangle = [&](const std::array<qreal, 4> &r, const char *colour) {
        return "  <rect x=\"" + number(r[0]) + "\" y=\"" + number(r[1]) + "\" width=\"" + number(r[2] - r[0]) +
               "\" height=\"" + number(r[3] - r[1]) + "\" fill=\"" + colour + "\"/>\n";
    };
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    svg += rectangle(body, "#000000");
    svg += rectangle(bar, "#ffffff");
    svg += "  <path fill=\"#ffffff\" fill-rule=\"nonzero\" d=\"";
    for (const QPolygonF &quad : strokeQuads()) {
        for (qsizetype i = 0; i < quad.size(); ++i)
            svg += (i == 0 ? "M" : "L") + number(quad[i].x()) + "," + number(quad[i].y()) + " ";
        svg += "Z ";
    }
    svg.chop(1);
    svg += "\"/>\n</svg>\n";
    return svg;
}
