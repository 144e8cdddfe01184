/*
 * Decodes 8-bit bitmaps into 32-bit pixels and draws them on a canvas, either upright or turned
 * about a pivot. decode_bitmap_resource checks the header and the total size before it reads
 * colours or rows, and on a mismatch throws a HostError that starts with the caller's description.
 * Both drawing routines skip pixels equal to kUndrawn, so what lies beneath stays visible.
 */
#include "picture.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "host_error.h"

namespace {

uint32_t u32_at(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16_at(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kColourTableSize = 256 * 4;
constexpr int32_t kLargestSide = 8192;

}  // namespace

Picture decode_bitmap_resource(std::span<const uint8_t> bytes, const std::string& what) {
  auto fail = [&](const std::string& why) { return HostError(what + ": " + why); };
  // The header fields below are read without bounds checks; the last ends at byte 36, so 40 bytes
  // cover them all.
  if (bytes.size() < kInfoHeaderSize)
    throw fail("only " + std::to_string(bytes.size()) + " bytes, less than the 40-byte bitmap header");
  uint32_t header_size = u32_at(bytes, 0);
  auto width = static_cast<int32_t>(u32_at(bytes, 4));
  // Read as signed, so a top-down bitmap, which stores a negative height, fails the size check
  // below.
  auto height = static_cast<int32_t>(u32_at(bytes, 8));
  uint16_t planes = u16_at(bytes, 12), bits = u16_at(bytes, 14);
  uint32_t compression = u32_at(bytes, 16), image_size = u32_at(bytes, 20), colours_used = u32_at(bytes, 32);
  if (header_size != kInfoHeaderSize) throw fail("header size " + std::to_string(header_size) + ", not 40");
  if (planes != 1 || bits != 8) throw fail(std::to_string(planes) + " plane(s) of " + std::to_string(bits) + " bits per pixel; gaugehost reads 1 plane of 8");
  if (compression != 0) throw fail("compression " + std::to_string(compression) + "; gaugehost reads uncompressed bitmaps");
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
    throw fail("size " + std::to_string(width) + " x " + std::to_string(height) + " (width and height 1 to 8192, rows bottom-up)");
  if (colours_used != 0 && colours_used != 256) throw fail(std::to_string(colours_used) + " colours used; gaugehost reads 256-entry colour tables");
  // Rows are padded to a multiple of 4 bytes: width 5 gives a stride of 8, so 5 x 3 pixels need 24
  // bytes, or 40 + 1024 + 24 = 1088 with header and colour table.
  size_t stride = (size_t(width) + 3) & ~size_t(3);
  size_t pixel_bytes = stride * size_t(height);
  if (image_size != 0 && image_size != pixel_bytes)
    throw fail("header gives an image size of " + std::to_string(image_size) + " bytes, but " + std::to_string(width) + " x " +
               std::to_string(height) + " needs " + std::to_string(pixel_bytes));
  size_t needed = kInfoHeaderSize + kColourTableSize + pixel_bytes;
  if (bytes.size() < needed)
    throw fail("header promises " + std::to_string(needed) + " bytes, but the resource holds " + std::to_string(bytes.size()));

  uint32_t colours[256];
  for (size_t i = 0; i < 256; ++i) {
    size_t at = kInfoHeaderSize + 4 * i;
    colours[i] = uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 1]) << 8 | bytes[at];
  }
  Picture picture{width, height, std::vector<uint32_t>(size_t(width) * height)};
  const uint8_t* rows = bytes.data() + kInfoHeaderSize + kColourTableSize;
  for (int32_t y = 0; y < height; ++y) {
    // Rows are stored bottom first: with height 3, y 0 reads stored row 2.
    const uint8_t* row = rows + stride * size_t(height - 1 - y);
    for (int32_t x = 0; x < width; ++x) picture.pixels[size_t(y) * width + x] = colours[row[x]];
  }
  return picture;
}

void draw_picture(Canvas& canvas, const Picture& picture, int32_t x, int32_t y) {
  for (int32_t row = 0; row < picture.height; ++row)
    for (int32_t col = 0; col < picture.width; ++col) {
      uint32_t rgb = picture.at(col, row);
      if (rgb != kUndrawn) canvas.put(int64_t{x} + col, int64_t{y} + row, rgb);
    }
}

void draw_turned_picture(Canvas& canvas, const Picture& picture, int32_t pivot_x, int32_t pivot_y, int32_t face_x,
                         int32_t face_y, double degrees) {
  // NaN would pass the bounds test below, where its comparisons are all false, and converting it
  // to an integer is undefined.
  if (!std::isfinite(degrees)) degrees = 0;
  double radians = std::fmod(degrees, 360.0) * std::numbers::pi / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  for (int32_t y = 0; y < canvas.height; ++y)
    for (int32_t x = 0; x < canvas.width; ++x) {
      // Face pixel centre relative to the pivot, turned back into the picture.
      double dx = x + 0.5 - face_x - 0.5, dy = y + 0.5 - face_y - 0.5;
      // The inverse turn, so each canvas pixel is looked up once and no gaps appear. Positive
      // degrees turn clockwise: at 90, a pixel 10 below the pivot reads the picture 10 to its
      // right.
      double px = c * dx + s * dy + pivot_x + 0.5, py = -s * dx + c * dy + pivot_y + 0.5;
      // Tested before the cast, which would round -0.4 up to 0.
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
      uint32_t rgb = picture.at(int32_t(px), int32_t(py));
      if (rgb != kUndrawn) canvas.put(x, y, rgb);
    }
}
