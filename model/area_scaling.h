#pragma once

#include <cstdint>
#include <vector>

// A picture of `width` x `height` 32-bit pixels, rows top-down, scaled to
// `targetWidth` x `targetHeight` by area averaging: each target pixel is the
// mean of the source pixels it covers, each weighted by how much of it is
// covered, in each of the four bytes. Every source pixel counts, so thin
// rules and strokes stay visible at 1.5x, where a nearest-pixel pick would
// drop every fourth one. Precondition: all four sizes positive, and
// `source` width x height pixels.
std::vector<std::uint32_t> areaAveraged(const std::vector<std::uint32_t> &source, int width, int height,
                                        int targetWidth, int targetHeight);
