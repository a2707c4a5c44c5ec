// The chart scaled down from its doubled stream: every source pixel counts.

#include "area_scaling.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t whitePixel = 0xffffffff, blackPixel = 0xff000000;

// How dark a picture is in all: the sum of 255 less the blue byte.
double darkness(const std::vector<std::uint32_t> &pixels)
{
    double sum = 0;
    for (const std::uint32_t p : pixels)
        sum += 255 - (p & 0xff);
    return sum;
}

// One-pixel black lines on white, 600 x 1 scaled to 450: a nearest-pixel
// pick keeps three columns in four and drops every line in the fourth;
// averaging keeps each line as grey and the picture as dark as it was.
TEST(AreaScaling, ThinLinesStayAndNothingIsDropped)
{
    constexpr int width = 600, target = 450, height = 2;
    std::vector<std::uint32_t> lines(width * height, whitePixel);
    for (int y = 0; y < height; ++y)
        for (int x = 3; x < width; x += 4)
            lines[static_cast<std::size_t>(y * width + x)] = blackPixel;
    const std::vector<std::uint32_t> scaled = areaAveraged(lines, width, height, target, height);
    ASSERT_EQ(scaled.size(), static_cast<std::size_t>(target * height));
    EXPECT_NEAR(darkness(scaled), darkness(lines) * target / width, target * height * 0.5);
    int greyColumns = 0;
    for (int x = 0; x < target; ++x)
        greyColumns += (scaled[static_cast<std::size_t>(x)] & 0xff) < 0xff;
    EXPECT_EQ(greyColumns, width / 4) << "each line in a column of its own";
    for (const std::uint32_t p : scaled)
        EXPECT_EQ(p >> 24, 0xffu) << "the fourth byte is averaged as the others";
}

TEST(AreaScaling, ColoursAndSizes)
{
    // a flat picture stays flat at any size, up or down, per byte
    const std::vector<std::uint32_t> flat(6 * 4, 0xff336699);
    for (const auto &[w, h] : {std::pair{3, 2}, std::pair{6, 4}, std::pair{9, 5}, std::pair{1, 1}}) {
        for (const std::uint32_t p : areaAveraged(flat, 6, 4, w, h))
            EXPECT_EQ(p, 0xff336699u) << w << " x " << h;
    }
    // halving: each target pixel the mean of its 2 x 2 block, rounded
    const std::vector<std::uint32_t> block{0xff000000, 0xff0000ff, 0xff000000, 0xff000001};
    EXPECT_EQ(areaAveraged(block, 2, 2, 1, 1), std::vector<std::uint32_t>{0xff000040});
}

} // namespace
