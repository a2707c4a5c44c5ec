#include "badge.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

// A rectangle outlined one pixel wide in `pen` and filled with `brush`,
// covering x from left to right - 1 and y from top to bottom - 1.
void rectangle(QPainter &painter, const QColor &pen, const QColor &brush, int left, int top, int right, int bottom)
{
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), pen);
    painter.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), brush);
}

} // namespace

QImage drawBadge(const QColor &buttonFace, qreal devicePixelRatio)
{
    QImage image(QSize(110, 50) * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    rectangle(painter, buttonFace, buttonFace, 0, 0, 110, 50);
    rectangle(painter, Qt::black, Qt::black, 20, 5, 100, 45);
    rectangle(painter, Qt::black, Qt::white, 20, 6, 40, 44);
    return image;
}
