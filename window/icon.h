#pragma once

class QByteArray;
class QImage;

// The application icon at `px` pixels (at least 1), the capacitor's badge
// drawn for its size. At 32 px it is the hand-made icon, pixel for pixel:
// "A475" in white strokes on the black body beside the white polarity bar.
// Above 32 px it is the badge itself, drawn smooth at that size: the white
// band with a "+", the black body, and the white box with "A475" framed by
// the body. Under 32 px the same on whole pixels, simplified: no "+", the
// code in a 3 x 5 pixel face from 22 px, marks like text below that.
QImage drawIcon(int px);

// The drawing above 32 px as scalable SVG, on the grid of the 256 px icon.
QByteArray iconSvg();
