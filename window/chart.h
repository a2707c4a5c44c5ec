#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "readable_text.h"

// The JPEG stream decoded at full size (QImage::Format_RGB32), or a null image
// when it cannot be decoded completely; see decodeJpeg().
QImage decodeJpegImage(const QByteArray &stream);

// The reference chart, drawn at its logical size of `logicalSize`. It holds
// two streams of the same picture: `single` at that size and `doubled` at
// twice the size, used and scaled as the model's chartPicture says for the
// device pixel ratio. Only the stream the screen needs is decoded,
// the first time the widget paints, and reused for later paints; `single`
// not at all when `singlePixels` holds its pixels already. If it cannot
// be decoded, a white box with a short note in black shows. A screen reader
// reads its content as lines of text, moved through with the arrow keys.
class ChartView : public QWidget, public ReadableText {
public:
    ChartView(const QString &single, const QString &doubled, QWidget *parent, const QImage &singlePixels = {});

    // the built-in single stream's pixels, decoded when the program was built
    static QImage builtInSinglePixels();

    // the picture's content in words, one line per '\n'
    void setReadableText(const QString &lines) { readable = lines; }
    QString readableText() const override { return readable; }
    const TextCaret &caret() const override { return caretState; }
    // each line a band of the picture, top to bottom, as its content goes
    QRect characterRect(int offset) const override;
    void selectAll() override;
    // the caret at the start of line `line` of the text, nothing selected,
    // so that a screen reader says the line
    void showLine(std::size_t line);

    static constexpr QSize logicalSize{300, 300};

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const QImage &pictureFor(qreal devicePixelRatio);

    QString single, doubled;
    QStringList decoded;
    QImage singlePicture, doubledPicture; // as decoded
    QImage shown;                         // as drawn at the last ratio
    qreal shownRatio = 0;
    QString readable;
    TextCaret caretState;
};
