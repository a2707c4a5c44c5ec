#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

// The JPEG stream decoded at full size to 24-bit colour (QImage::Format_RGB32,
// which is what the screen takes without conversion), or a null image when
// it cannot be decoded; a damaged stream never ends the process. Corrupt-data
// warnings count as failures, so a truncated stream shows no half picture.
QImage decodeJpeg(const QByteArray &stream);

// The reference chart: the stream at `resource` is decoded the first time the
// widget paints, then the picture is reused, drawn at the top-left corner and
// unscaled. If it cannot be decoded, a white box with a short note shows.
class ChartView : public QWidget {
public:
    ChartView(const QString &resource, QWidget *parent);

    // whether a paint has tried to decode the stream yet, and with what result
    bool decodeTried() const { return tried; }
    bool hasPicture() const { return !picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource;
    bool tried = false;
    QImage picture;
};
