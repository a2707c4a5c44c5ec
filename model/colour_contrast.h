#pragma once

// How well a text reads on its background, as WCAG measures it, and a
// background made to read well enough: the highlighted menu item's, which
// toolkits draw white on a blue of about 3.5:1.

struct Rgb {
    int red;
    int green;
    int blue; // 0 to 255 each, sRGB

    bool operator==(const Rgb &) const = default;
};

// WCAG 2's contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);

// The text contrast WCAG 2 asks for at level AA.
inline constexpr double readableContrast = 4.5;

// `background` as it is when `text` reads on it at `wanted` or more; else
// darkened (under a light text) or lightened (under a dark one), its hue
// kept, just until it does.
Rgb readableBackground(Rgb background, Rgb text, double wanted = readableContrast);
