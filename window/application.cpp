#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include "icon.h"
#include "window_make_up.h"

namespace {

// Draws the icon at the size asked for, so that it is sharp at any scale;
// offers the window icon's sizes to whoever lists them (the X11 plugin sends
// each to the window manager).
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, drawIcon(std::max(1, std::min(rect.width(), rect.height()))));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(drawIcon(std::max(1, std::min(size.width(), size.height()))));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int px : {PELVORA_WINDOW_ICON_SIZES})
            sizes.append(QSize(px, px));
        return sizes;
    }
    QIconEngine *clone() const override { return new DrawnIcon; }
    QString key() const override { return QStringLiteral("DrawnIcon"); }
};

} // namespace

void describeApplication()
{
    // the name people know it by, the window's title
    const std::string_view name = makeUp::windowTitle();
    QApplication::setApplicationName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QApplication::setApplicationVersion(QStringLiteral(PELVORA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pelvora"));
    // also the Wayland app id, and on X11 the class of WM_CLASS (main.cpp)
    QApplication::setDesktopFileName(QStringLiteral(PELVORA_APP_ID));
}

QIcon applicationIcon()
{
    return QIcon(new DrawnIcon);
}
