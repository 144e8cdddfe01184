// A finished bitmap: a 256-entry colour table and one index per pixel, rows
// top down. Entry 0 is pure black, the see-through colour; no other entry that
// a pixel uses is pure black.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rgb.h"

namespace art {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::array<Rgb, 256> palette{};
  std::vector<uint8_t> indices;  // width * height, row by row from the top

  Rgb at(int x, int y) const { return palette[indices[y * width + x]]; }
};

}  // namespace art
