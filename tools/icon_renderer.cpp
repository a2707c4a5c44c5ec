// Renders the application icon (window/icon.cpp) for the icon theme: a PNG of
// SIZE x SIZE pixels, or with "svg" the scalable drawing.
// Usage: icon_renderer SIZE|svg OUTPUT

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "icon.h"

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Használat: icon_renderer MÉRET|svg KIMENET\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "svg") == 0) {
        QFile file(output);
        const QByteArray svg = iconSvg();
        return file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() ? 0 : 1;
    }
    const int px = std::atoi(argv[1]);
    if (px < 1 || px > 1024) {
        std::fprintf(stderr, "icon_renderer: hibás méret: %s\n", argv[1]);
        return 2;
    }
    // no time stamp or other text chunks: the same bytes on every build
    return drawIcon(px).convertToFormat(QImage::Format_ARGB32).save(output, "PNG") ? 0 : 1;
}
