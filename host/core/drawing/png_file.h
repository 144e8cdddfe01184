// Writes a canvas as an RGB PNG, each face pixel as a `scale` x `scale`
// block; throws HostError when the file cannot be written.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/canvas.h"

void write_png(const Picture& picture, const std::string& path, int scale);

// The picture as the bytes of a PNG file, a file pixel per picture pixel:
// RGB, or, with `black_see_through`, RGBA in which pure black is fully
// transparent (0, 0, 0, 0) and every other colour opaque.
std::vector<uint8_t> bitmap_png(const Picture& picture, bool black_see_through);
