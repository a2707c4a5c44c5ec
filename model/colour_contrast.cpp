#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c)
{
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

// each channel moved `share` of the way to `to` (0 or 255)
Rgb towards(Rgb c, int to, double share)
{
    const auto move = [&](int channel) { return static_cast<int>(std::lround(channel + (to - channel) * share)); };
    return {move(c.red), move(c.green), move(c.blue)};
}

} // namespace

double contrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableBackground(Rgb background, Rgb text, double wanted)
{
    if (contrastRatio(background, text) >= wanted)
        return background;
    // towards the end of the scale that is further from the text
    const int to = contrastRatio(text, {0, 0, 0}) >= contrastRatio(text, {255, 255, 255}) ? 0 : 255;
    // the smallest step that reads: the first of a hundred that does
    for (int step = 1; step <= 100; ++step) {
        const Rgb moved = towards(background, to, step / 100.0);
        if (contrastRatio(moved, text) >= wanted)
            return moved;
    }
    return towards(background, to, 1.0);
}
