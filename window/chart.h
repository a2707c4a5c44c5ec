#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

// The JPEG stream decoded at full size (QImage::Format_RGB32), or a null image
// when it cannot be decoded completely; see decodeJpeg().
QImage decodeJpegImage(const QByteArray &stream);

// The reference chart, drawn at its logical size of `logicalSize`. It holds
// two streams of the same picture: `single` at that size for a device pixel
// ratio of 1, and `doubled` at twice the size for every other ratio (exact at
// 2, scaled smoothly elsewhere). Only the stream the screen needs is decoded,
// the first time the widget paints, and reused for later paints. If it cannot
// be decoded, a white box with a short note in black shows.
class ChartView : public QWidget {
public:
    ChartView(const QString &single, const QString &doubled, QWidget *parent);

    // which streams a paint has decoded so far, and whether the last one gave a picture
    const QStringList &decodedStreams() const { return decoded; }
    bool hasPicture() const { return !shown.isNull(); }

    static constexpr QSize logicalSize{300, 300};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pictureFor(qreal devicePixelRatio);

    QString single, doubled;
    QStringList decoded;
    QImage singlePicture, doubledPicture; // as decoded
    QImage shown;                         // as drawn at the last ratio
    qreal shownRatio = 0;
};
