#pragma once

#include <QtGlobal>

class QColor;
class QImage;

// The capacitor's top face, the model's badge rectangles with `buttonFace`
// as the scheme's. Drawn at `devicePixelRatio`, so that a scaled screen shows
// it crisp.
QImage drawBadge(const QColor &buttonFace, qreal devicePixelRatio);
