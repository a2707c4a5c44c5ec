#pragma once

class QByteArray;
class QImage;

// The application icon, a miniature of the badge: "A475" in white strokes on
// the black body, with the white polarity bar. One drawing on a 32-unit grid,
// rendered at any size: at 32 px without smoothing, so that every stroke
// falls on whole pixels (the hand-made 32 px icon, pixel for pixel); at other
// sizes drawn smooth at that size. `px` is at least 1.
QImage drawIcon(int px);

// The same drawing as scalable SVG.
QByteArray iconSvg();
