// Renders the icon's XPM source as PNG at a whole multiple of its size, pixel
// for pixel (no smoothing), for the icon theme.
// Usage: icon_renderer ICON.xpm SCALE OUTPUT.png

#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "Használat: icon_renderer IKON.xpm NAGYÍTÁS KIMENET.png\n");
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    const int scale = std::atoi(argv[2]);
    if (icon.isNull() || scale < 1) {
        std::fprintf(stderr, "icon_renderer: %s nem olvasható, vagy hibás a nagyítás\n", argv[1]);
        return 1;
    }
    const QImage scaled = icon.convertToFormat(QImage::Format_ARGB32)
                              .scaled(icon.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
