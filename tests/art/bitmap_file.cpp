/*
 * Loads a bitmap of one-byte palette indices from the art output folder and finds the extent of
 * colours within it. read_bitmap takes the bytes in file order through a Reader and keeps the
 * header fields as found; of these only width and height steer the reading. A file that cannot be
 * opened, ends early, has an implausible size or runs on after the pixels throws
 * std::runtime_error. ink_box and solid_box then scan an inclusive window of the loaded pixels.
 */
#include "bitmap_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string describe(Colour c) {
  char text[32];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
  return text;
}

std::string describe(Box b) {
  char text[64];
  std::snprintf(text, sizeof text, "x %d to %d, y %d to %d", b.x0, b.x1, b.y0, b.y1);
  return text;
}

namespace {

class Reader {
 public:
  explicit Reader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  uint8_t u8() {
    if (at_ >= bytes_.size()) throw std::runtime_error("bitmap file ends early");
    return bytes_[at_++];
  }
  uint16_t u16() { return static_cast<uint16_t>(u8() | u8() << 8); }
  uint32_t u32() {
    uint32_t lo = u16();
    return lo | static_cast<uint32_t>(u16()) << 16;
  }
  int32_t s32() { return static_cast<int32_t>(u32()); }
  // Does not check the end itself: after a skip too far, the next u8 throws.
  void skip(size_t n) { at_ += n; }
  size_t at() const { return at_; }
  size_t size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

BitmapFile read_bitmap(const std::string& folder, unsigned resource) {
  char name[16];
  std::snprintf(name, sizeof name, "%04x.bmp", resource);
  const std::string path = std::string(GAUGE_ART_OUT) + "/" + folder + "/" + name;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  Reader in(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));

  BitmapFile b{};
  b.magic = in.u16();
  b.file_size = in.u32();
  in.skip(4);
  b.pixel_offset = in.u32();
  b.info_size = in.u32();
  b.width = in.s32();
  b.height = in.s32();
  b.planes = in.u16();
  b.bits_per_pixel = in.u16();
  b.compression = in.u32();
  b.image_size = in.u32();
  in.skip(8);
  b.colours_used = in.u32();
  in.skip(4);
  for (int i = 0; i < 256; ++i) {
    uint8_t blue = in.u8(), green = in.u8(), red = in.u8();
    b.palette[i] = {red, green, blue};
    b.palette_reserved[i] = in.u8();
  }
  // Checked before the pixels are allocated, which caps them at 16 MiB; a negative height, meaning
  // top-down rows, is refused too.
  if (b.width <= 0 || b.height <= 0 || b.width > 4096 || b.height > 4096)
    throw std::runtime_error(path + ": implausible size");
  const int stride = (b.width + 3) & ~3;
  b.indices.resize(static_cast<size_t>(b.width) * b.height);
  // The first row in the file lands at height - 1, so row 0 of indices is the top, while padding
  // keeps file order.
  for (int row = b.height - 1; row >= 0; --row) {  // stored bottom-up
    for (int x = 0; x < b.width; ++x) b.indices[row * b.width + x] = in.u8();
    for (int x = b.width; x < stride; ++x) b.padding.push_back(in.u8());
  }
  b.bytes_read = in.at();
  if (in.at() != in.size()) throw std::runtime_error(path + ": bytes after the pixels");
  return b;
}

Box ink_box(const BitmapFile& bmp, Box window, Colour background) {
  // Starts inside out so that the first hit sets all four edges. With no hit it is returned that
  // way, x0 greater than x1.
  Box box{window.x1 + 1, window.y1 + 1, window.x0 - 1, window.y0 - 1};
  for (int y = window.y0; y <= window.y1; ++y)
    for (int x = window.x0; x <= window.x1; ++x)
      if (!(bmp.at(x, y) == background)) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
  return box;
}

// Counts exact matches only: across background, blend, ink, blend, ink_box spans x 1 to 3 and this
// 2 to 2.
Box solid_box(const BitmapFile& bmp, Box window, Colour ink) {
  Box box{window.x1 + 1, window.y1 + 1, window.x0 - 1, window.y0 - 1};
  for (int y = window.y0; y <= window.y1; ++y)
    for (int x = window.x0; x <= window.x1; ++x)
      if (bmp.at(x, y) == ink) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
  return box;
}
