// Reads back a generated bitmap file: every header field as stored, and the
// pixels as colours through the bitmap's own colour table, rows top down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Colour {
  uint8_t r, g, b;
  friend bool operator==(const Colour&, const Colour&) = default;
};
std::string describe(Colour c);

inline constexpr Colour pure_black{0, 0, 0};

struct BitmapFile {
  // Field values in file order (file header, then information header).
  uint16_t magic;
  uint32_t file_size;
  uint32_t pixel_offset;
  uint32_t info_size;
  int32_t width;
  int32_t height;
  uint16_t planes;
  uint16_t bits_per_pixel;
  uint32_t compression;
  uint32_t image_size;
  uint32_t colours_used;
  std::array<Colour, 256> palette;
  std::array<uint8_t, 256> palette_reserved;
  std::vector<uint8_t> indices;  // top row first
  std::vector<uint8_t> padding;  // every padding byte of every row
  size_t bytes_read;

  Colour at(int x, int y) const { return palette[indices[y * width + x]]; }
  bool see_through(int x, int y) const { return at(x, y) == pure_black; }
};

// Reads GAUGE_ART_OUT/<folder>/<resource as 4 lower-case hex digits>.bmp;
// throws with a message when the file is missing or short.
BitmapFile read_bitmap(const std::string& folder, unsigned resource);

// The smallest box, both ends inclusive, holding every pixel of the window
// (inclusive) that differs from the given background; empty: x0 > x1.
struct Box {
  int x0, y0, x1, y1;
  friend bool operator==(const Box&, const Box&) = default;
};
std::string describe(Box b);
Box ink_box(const BitmapFile& bmp, Box window, Colour background);

// The smallest box holding every pixel of the window in exactly the ink
// colour; where lettering covers a pixel in full.
Box solid_box(const BitmapFile& bmp, Box window, Colour ink);

// The box one pixel smaller on every side.
constexpr Box inside_by_one(Box b) { return {b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1}; }
