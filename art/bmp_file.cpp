/*
 * Builds the whole bitmap file in memory, then puts it on disk in one write. encode_bmp appends
 * headers, colour table and rows through a small writer whose integers all end in single-byte
 * appends, so neither the machine's byte order nor struct padding affects the result. No field
 * carries its offset: the order of the calls is the format.
 */
#include "bmp_file.h"

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr uint32_t file_header_size = 14;
constexpr uint32_t info_header_size = 40;
constexpr uint32_t colour_table_size = 256 * 4;
constexpr int32_t pixels_per_metre = 2835;  // 72 dots per inch; the host ignores it

class LittleEndian {
 public:
  explicit LittleEndian(std::vector<uint8_t>& out) : out_(out) {}
  void u8(uint8_t v) { out_.push_back(v); }
  void u16(uint16_t v) {
    u8(v & 0xFF);
    u8(v >> 8);
  }
  void u32(uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void s32(int32_t v) { u32(static_cast<uint32_t>(v)); }

 private:
  std::vector<uint8_t>& out_;
};

}  // namespace

std::vector<uint8_t> encode_bmp(const IndexedImage& image) {
  // Rounds the row up to a multiple of 4: width 5 gives 8 & ~3 = 8, and width 8 gives 11 & ~3 = 8.
  const uint32_t stride = (static_cast<uint32_t>(image.width) + 3) & ~3u;
  const uint32_t image_size = stride * image.height;
  const uint32_t pixel_offset = file_header_size + info_header_size + colour_table_size;

  std::vector<uint8_t> bytes;
  bytes.reserve(pixel_offset + image_size);
  LittleEndian out(bytes);
  out.u8('B');
  out.u8('M');
  out.u32(pixel_offset + image_size);
  out.u16(0);
  out.u16(0);
  out.u32(pixel_offset);

  out.u32(info_header_size);
  out.s32(image.width);
  out.s32(image.height);
  out.u16(1);  // planes
  out.u16(8);  // bits per pixel
  out.u32(0);  // BI_RGB
  out.u32(image_size);
  out.s32(pixels_per_metre);
  out.s32(pixels_per_metre);
  out.u32(256);  // colours used
  out.u32(0);    // colours important: all

  for (Rgb c : image.palette) {
    out.u8(c.b);
    out.u8(c.g);
    out.u8(c.r);
    out.u8(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) out.u8(image.indices[y * image.width + x]);
    // At width 5 and stride 8 three zeros follow the row; without them the rows after it would be
    // read shifted.
    for (uint32_t pad = image.width; pad < stride; ++pad) out.u8(0);
  }
  return bytes;
}

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed and the write does nothing, so this one check reports
  // both.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace art
