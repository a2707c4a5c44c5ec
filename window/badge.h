#pragma once

#include <QtGlobal>

class QColor;
class QImage;

// The capacitor's top face, 110 x 50 pixels: `buttonFace` around a black
// 80 x 40 body with a white, black-outlined polarity band at its left end.
// Drawn at `devicePixelRatio`, so that a scaled screen shows it crisp.
QImage drawBadge(const QColor &buttonFace, qreal devicePixelRatio);
