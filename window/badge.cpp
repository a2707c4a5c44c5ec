#include "badge.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include "colours.h"

QImage drawBadge(const QColor &buttonFace, qreal devicePixelRatio)
{
    const PixelRect whole = makeUp::geometry(Control::badge);
    QImage image(QSize(whole.width, whole.height) * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    QPalette palette;
    palette.setColor(QPalette::Button, buttonFace);
    QPainter painter(&image);
    for (const BadgeRectangle &drawn : makeUp::badgeRectangles()) {
        const QRect r(drawn.rect.x, drawn.rect.y, drawn.rect.width, drawn.rect.height);
        painter.fillRect(r, shownColour(drawn.pen, palette));
        painter.fillRect(r.adjusted(1, 1, -1, -1), shownColour(drawn.brush, palette));
    }
    return image;
}
