// Times the decoding of the built-in chart: our libjpeg decoder against Qt's
// own loader on the same bytes. Prints the medians in microseconds.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "chart.h"

namespace {

template <typename F> double medianMicroseconds(int rounds, F decode)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = decode();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
        if (image.isNull())
            return -1;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QFile file(QStringLiteral(":/chart.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray stream = file.readAll();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // interleaved, so that both see the same machine
    constexpr int chunks = 11;
    std::vector<double> ours, theirs;
    for (int i = 0; i < chunks; ++i) {
        ours.push_back(medianMicroseconds(rounds / chunks + 1, [&] { return decodeJpegImage(stream); }));
        theirs.push_back(medianMicroseconds(rounds / chunks + 1, [&] {
            QImage image;
            image.loadFromData(stream, "JPEG");
            return image;
        }));
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const double a = ours[chunks / 2], b = theirs[chunks / 2];
    std::printf("%.1f %.1f\n", a, b);
    return a < 0 || b < 0;
}
