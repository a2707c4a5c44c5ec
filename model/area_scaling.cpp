/*
 * Scales a picture by averaging areas, in two passes that each work along one direction. shares
 * works out once per direction which source pixels feed each target pixel and how strongly; the
 * first pass applies the horizontal weights to every source row, the second applies the vertical
 * ones to that result. This gives the same mean as weighting whole rectangles, because a pixel's
 * covered area is its covered width times its covered height.
 */
#include "area_scaling.h"

#include <cassert>
#include <cstddef>

namespace {

constexpr int channels = 4;

// What one target pixel of a row (or column) takes from the source: the
// source pixels it covers, each weighted by how much of it is covered.
struct Share {
    int source;
    double weight;
};

std::vector<std::vector<Share>> shares(int sourceSize, int targetSize)
{
    std::vector<std::vector<Share>> all(static_cast<std::size_t>(targetSize));
    // From 3 pixels to 2 the step is 1.5: target 0 takes source 0 with weight 2/3 and source 1
    // with 1/3, target 1 takes source 1 with 1/3 and source 2 with 2/3. The weights of one target
    // add up to 1.
    const double step = static_cast<double>(sourceSize) / targetSize;
    for (int t = 0; t < targetSize; ++t) {
        const double from = t * step, to = (t + 1) * step;
        // The sourceSize bound matters when rounding puts the last `to` slightly past the end.
        for (int s = static_cast<int>(from); s < sourceSize && s < to; ++s) {
            const double covered = (s + 1 < to ? s + 1 : to) - (s > from ? s : from);
            if (covered > 0)
                all[static_cast<std::size_t>(t)].push_back({s, covered / step});
        }
    }
    return all;
}

std::size_t at(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

} // namespace

// Rows first, then columns.
std::vector<std::uint32_t> areaAveraged(const std::vector<std::uint32_t> &source, int width, int height,
                                        int targetWidth, int targetHeight)
{
    assert(width > 0 && height > 0 && targetWidth > 0 && targetHeight > 0);
    assert(source.size() == at(0, height, width));
    const auto across = shares(width, targetWidth), down = shares(height, targetHeight);
    // Kept as unrounded doubles, starting at zero, so that rounding happens only once, at the end.
    std::vector<double> rows(at(0, height, targetWidth) * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            double *sum = &rows[at(x, y, targetWidth) * channels];
            for (const Share &share : across[static_cast<std::size_t>(x)]) {
                const std::uint32_t pixel = source[at(share.source, y, width)];
                for (int c = 0; c < channels; ++c)
                    sum[c] += share.weight * ((pixel >> (8 * c)) & 0xff);
            }
        }
    }
    std::vector<std::uint32_t> target(at(0, targetHeight, targetWidth));
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            double sum[channels] = {};
            for (const Share &share : down[static_cast<std::size_t>(y)])
                for (int c = 0; c < channels; ++c)
                    sum[c] +=
                        share.weight * rows[at(x, share.source, targetWidth) * channels + static_cast<std::size_t>(c)];
            std::uint32_t pixel = 0;
            for (int c = 0; c < channels; ++c) {
                // Adding a half makes the truncating cast round to nearest. The cap keeps a sum
                // from spilling into the next byte.
                const double v = sum[c] + 0.5;
                pixel |= static_cast<std::uint32_t>(v > 255 ? 255 : v) << (8 * c);
            }
            target[at(x, y, targetWidth)] = pixel;
        }
    }
    return target;
}
