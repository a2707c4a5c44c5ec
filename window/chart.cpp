/*
 * Paints one picture from whichever of two JPEG resources suits the screen's pixel ratio, and
 * offers its content to a screen reader as text with a caret. A paint goes through pictureFor(),
 * which decodes, scales and caches as needed; a null image from it leads to the note instead.
 * Keys, selectAll() and showLine() change caretState first and report it through caretMoved()
 * afterwards. characterRect() ties the two sides together by mapping a text offset to a part of
 * the widget.
 */
#include "chart.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <cstdint>
#include <cstring>
#include <vector>

#include "area_scaling.h"
#include "colours.h"
#include "drawn_chart.h"
#include "jpeg_decoder.h"
#include "window_make_up.h"

QImage decodeJpegImage(const QByteArray &stream)
{
    QImage image;
    const bool ok = decodeJpeg(reinterpret_cast<const unsigned char *>(stream.constData()),
                               static_cast<std::size_t>(stream.size()), [&](int width, int height) {
                                   // The size is known only once the decoder calls back, so the
                                   // image is allocated here and its own rows are handed over to
                                   // be filled.
                                   image = QImage(width, height, QImage::Format_RGB32);
                                   if (image.isNull())
                                       return JpegRows{};
                                   return JpegRows{image.bits(), image.bytesPerLine()};
                               });
    // A failed decode may leave rows already written, so the partial image is dropped.
    return ok ? image : QImage();
}

namespace {

QImage decodeResource(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? decodeJpegImage(file.readAll()) : QImage();
}

} // namespace

ChartView::ChartView(const QString &single, const QString &doubled, QWidget *parent, const QImage &singlePixels)
    : QWidget(parent)
    , single(single)
    , doubled(doubled)
    , singlePicture(singlePixels)
{
}

QImage ChartView::builtInSinglePixels()
{
    // read in place, never copied: the pixels are constant
    return QImage(reinterpret_cast<const uchar *>(drawnChart), drawnChartWidth, drawnChartHeight, drawnChartWidth * 4,
                  QImage::Format_RGB32);
}

namespace {

// `picture` (Format_RGB32) at `side` x `side` device pixels, area-averaged
// as the model scales.
QImage scaledTo(const QImage &picture, int side)
{
    const int width = picture.width(), height = picture.height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Copied row by row, because the vector is packed while a QImage has its own bytes per line.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)], picture.constScanLine(y),
                    static_cast<std::size_t>(width) * sizeof pixels[0]);
    const std::vector<std::uint32_t> scaled = areaAveraged(pixels, width, height, side, side);
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        std::memcpy(image.scanLine(y), &scaled[static_cast<std::size_t>(y) * static_cast<std::size_t>(side)],
                    static_cast<std::size_t>(side) * sizeof scaled[0]);
    return image;
}

} // namespace

const QImage &ChartView::pictureFor(qreal ratio)
{
    // shownRatio starts at 0, so the first paint gets past this. A null picture is kept for its
    // ratio as well.
    if (ratio == shownRatio)
        return shown;
    shownRatio = ratio;
    const ChartPicture wanted = makeUp::chartPicture(ratio);
    const bool isSingle = wanted.stream == ChartStream::single;
    const QString &name = isSingle ? single : doubled;
    QImage &decodedPicture = isSingle ? singlePicture : doubledPicture;
    // `decoded` lists the streams tried, whether or not they decoded, so a broken one is not read
    // again at every new ratio.
    if (!decoded.contains(name) && (!isSingle || singlePicture.isNull())) {
        decodedPicture = decodeResource(name);
        // A picture 600 pixels wide gets 600 / 300 = 2 and so still covers 300 logical pixels.
        decodedPicture.setDevicePixelRatio(static_cast<qreal>(decodedPicture.width()) / logicalSize.width());
        decoded.append(name);
    }
    shown = decodedPicture;
    if (!shown.isNull() && shown.width() != wanted.side) {
        // once per ratio, so that each paint is a plain copy
        shown = scaledTo(decodedPicture, wanted.side);
        // scaledTo() returns a new image with ratio 1; a side of 450 needs 450 / 300 = 1.5 to fill
        // the same logical square.
        shown.setDevicePixelRatio(static_cast<qreal>(wanted.side) / logicalSize.width());
    }
    return shown;
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage &picture = pictureFor(devicePixelRatioF());
    if (!picture.isNull()) {
        painter.drawImage(0, 0, picture);
        return;
    }
    const ChartNoteDrawing drawing = makeUp::chartNoteDrawing();
    painter.fillRect(rect(), shownColour(drawing.colours.background, palette()));
    painter.setPen(shownColour(drawing.colours.text, palette()));
    const std::string_view note = makeUp::chartUnavailableNote();
    const int m = drawing.margin;
    painter.drawText(rect().adjusted(m, m, -m, -m), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size())));
}

QRect ChartView::characterRect(int offset) const
{
    // The offset just past the last character is a valid caret position but has no character,
    // hence no rectangle.
    if (offset < 0 || offset >= readable.size())
        return QRect();
    const int lines = static_cast<int>(readable.count(u'\n')) + 1;
    const int line = static_cast<int>(QStringView(readable).left(offset).count(u'\n'));
    const int start = lineStart(readable, offset);
    // At least 1, since an empty line would otherwise divide by zero below.
    const int length = std::max(1, lineEnd(readable, offset) - start);
    // the line's band as the model gives it, in the widget's logical pixels
    const PixelRect band = makeUp::chartLineBand(static_cast<std::size_t>(line), static_cast<std::size_t>(lines));
    const int top = band.y, bottom = band.y + band.height;
    // Characters share the width evenly: at width 300 in a line of 10, offset 3 spans 90 to 120.
    // Multiplying before dividing leaves no gaps between neighbours.
    const int left = width() * (offset - start) / length, right = width() * (offset - start + 1) / length;
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void ChartView::selectAll()
{
    caretState.anchor = 0;
    caretState.position = static_cast<int>(readable.size());
    caretMoved(this, true);
}

void ChartView::showLine(std::size_t line)
{
    // Read before the caret collapses below, which would lose it.
    const bool hadSelection = caretState.hasSelection();
    int start = 0;
    for (std::size_t i = 0; i < line && start >= 0; ++i) {
        start = static_cast<int>(readable.indexOf(u'\n', start));
        start = start < 0 ? -1 : start + 1;
    }
    caretState.position = caretState.anchor = start < 0 ? static_cast<int>(readable.size()) : start;
    caretMoved(this, hadSelection);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    const TextCaret before = caretState;
    if (!caretState.move(*event, readable)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key that was taken but moved nothing is accepted without a report. The state before counts
    // too, so that losing a selection is reported.
    if (caretState.position != before.position || caretState.anchor != before.anchor)
        caretMoved(this, before.hasSelection() || caretState.hasSelection());
}
