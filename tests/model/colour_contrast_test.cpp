#include "colour_contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourContrast, RatiosAsWcagGivesThem)
{
    EXPECT_NEAR(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
    // the toolkit's highlight, white on it
    EXPECT_NEAR(contrastRatio({0x30, 0x8c, 0xc6}, {255, 255, 255}), 3.7, 0.05);
}

// Each highlight made readable, as little as it takes: the light theme's
// and the dark theme's blue under white, a pale one under black; one that
// reads already stays.
TEST(ColourContrast, BackgroundsMadeReadable)
{
    const struct {
        const char *pins;
        Rgb background, text;
    } cases[] = {
        {"the toolkit's light highlight", {0x30, 0x8c, 0xc6}, {255, 255, 255}},
        {"a dark theme's highlight", {0x35, 0x84, 0xe4}, {255, 255, 255}},
        {"a pale highlight under black text", {0x40, 0x60, 0x80}, {0, 0, 0}},
        {"white under white: black", {255, 255, 255}, {255, 255, 255}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pins);
        const Rgb made = readableBackground(c.background, c.text);
        EXPECT_GE(contrastRatio(made, c.text), readableContrast);
        EXPECT_NE(made, c.background);
    }
    const Rgb dark{0x1c, 0x5a, 0x8a};
    EXPECT_EQ(readableBackground(dark, {255, 255, 255}), dark);
    // no darker than it takes
    const Rgb made = readableBackground({0x30, 0x8c, 0xc6}, {255, 255, 255});
    EXPECT_LT(contrastRatio(made, {255, 255, 255}), 5.0);
}

} // namespace
