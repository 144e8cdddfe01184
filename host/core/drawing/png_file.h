// Writes a canvas as an RGB PNG, each face pixel as a `scale` x `scale`
// block; throws HostError when the file cannot be written, or when the
// scaled bitmap would hold more than kLargestPngPixels (its pixels are
// put together in memory first, and the largest panel at scale 16
// would need 48 GiB).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "image_files/image_limits.h"

inline constexpr int64_t kLargestPngPixels = int64_t{kLargestImageSide} * kLargestImageSide;

void write_png(const Bitmap& bitmap, const std::string& path, int scale);

// The bitmap as the bytes of a PNG file, a file pixel per bitmap pixel:
// RGB, or, with `black_see_through`, RGBA in which pure black is fully
// transparent (0, 0, 0, 0) and every other colour opaque.
std::vector<uint8_t> bitmap_png(const Bitmap& bitmap, bool black_see_through);
