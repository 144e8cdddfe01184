#include "image_files/image_file.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace image_files {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 2> kBmpSignature{'B', 'M'};

class Refusal {
 public:
  explicit Refusal(const std::filesystem::path& file) : file_(file.string()) {}
  [[noreturn]] void operator()(const std::string& what) const { throw ImageFileError(file_ + ": " + what); }

 private:
  std::string file_;
};

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | uint32_t{b[at + 3]};
}

template <size_t N>
bool starts_with(const std::vector<uint8_t>& bytes, const std::array<uint8_t, N>& signature) {
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}
template <size_t N>
bool is_start_of(const std::vector<uint8_t>& bytes, const std::array<uint8_t, N>& signature) {
  return bytes.size() < N && std::equal(bytes.begin(), bytes.end(), signature.begin());
}

std::string size_text(int64_t width, int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// The chunks of a PNG file, each length, type, data and check value: every
// one must end inside the file, the last being IEND.
void check_png_chunks(const std::vector<uint8_t>& bytes, const Refusal& refuse) {
  size_t at = kPngSignature.size();
  while (true) {
    if (at + 8 > bytes.size())
      refuse("cut short: the file ends at byte " + std::to_string(bytes.size()) + ", inside a chunk's header, before the IEND chunk");
    const uint64_t length = be32(bytes, at);
    const std::string type(bytes.begin() + static_cast<ptrdiff_t>(at) + 4, bytes.begin() + static_cast<ptrdiff_t>(at) + 8);
    if (at + 12 + length > bytes.size())
      refuse("cut short: its " + type + " chunk at byte " + std::to_string(at) + " needs " + std::to_string(12 + length) +
             " bytes, the file ends after " + std::to_string(bytes.size() - at));
    at += 12 + length;
    if (type == "IEND") return;
  }
}

struct Header {
  int64_t width;
  int64_t height;
};

Header png_header(const std::vector<uint8_t>& bytes, const Refusal& refuse) {
  check_png_chunks(bytes, refuse);
  if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) refuse("not an image: a PNG file whose first chunk is not IHDR");
  return {be32(bytes, 16), be32(bytes, 20)};
}

// A BMP file: 14-byte file header (pixels' offset at byte 10), then the
// information header (width at 18, height at 22, negative for rows from
// the top, bits per pixel at 28, compression at 30). Uncompressed rows are
// padded to 4 bytes, so the pixels' size follows from the header alone.
Header bmp_header(const std::vector<uint8_t>& bytes, const Refusal& refuse) {
  if (bytes.size() < 34)
    refuse("cut short: " + std::to_string(bytes.size()) + " bytes, less than a BMP file's headers");
  const int64_t width = static_cast<int32_t>(le32(bytes, 18));
  const int64_t height = static_cast<int32_t>(le32(bytes, 22));
  const int64_t rows = height < 0 ? -height : height;
  const uint32_t bits = le16(bytes, 28), compression = le32(bytes, 30), pixels_at = le32(bytes, 10);
  const bool uncompressed = compression == 0 || compression == 3;  // BI_RGB, BI_BITFIELDS
  if (uncompressed && width > 0 && rows > 0 && width <= kLargestImageSide && rows <= kLargestImageSide) {
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    const uint64_t needed = uint64_t{pixels_at} + stride * static_cast<uint64_t>(rows);
    if (needed > bytes.size())
      refuse("its header claims " + size_text(width, rows) + " pixels of " + std::to_string(bits) + " bits from byte " +
             std::to_string(pixels_at) + ", " + std::to_string(needed) + " bytes, but the file holds " +
             std::to_string(bytes.size()));
  }
  return {width, height};
}

void check_size(Header header, const Refusal& refuse) {
  if (header.width <= 0) refuse("0 pixels wide (width " + std::to_string(header.width) + " in its header)");
  if (header.height == 0) refuse("0 pixels high");
  const int64_t rows = header.height < 0 ? -header.height : header.height;
  if (header.width > kLargestImageSide || rows > kLargestImageSide)
    refuse(size_text(header.width, rows) + " pixels: larger than a bitmap may be (at most " +
           std::to_string(kLargestImageSide) + " on each side)");
}

}  // namespace

RgbaImage read_image_file(const std::filesystem::path& file) {
  const Refusal refuse(file);
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) refuse("missing: no such file");
  if (!in || std::filesystem::is_directory(file, ec)) refuse("cannot be read");
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty()) refuse("not an image: the file is empty");
  if (bytes.size() > 0x7FFFFFFF) refuse("not an image: over 2 GiB, more than stb_image reads");

  Header header{};
  if (starts_with(bytes, kPngSignature)) {
    header = png_header(bytes, refuse);
  } else if (starts_with(bytes, kBmpSignature)) {
    header = bmp_header(bytes, refuse);
  } else if (is_start_of(bytes, kPngSignature)) {
    refuse("cut short: " + std::to_string(bytes.size()) + " bytes, inside the PNG signature");
  } else {
    refuse("not an image: neither a PNG nor a BMP file");
  }
  check_size(header, refuse);

  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4), stbi_image_free);
  if (!pixels) {
    const std::string reason = stbi_failure_reason() ? stbi_failure_reason() : "unknown";
    if (reason == "not enough pixels")
      refuse("its header claims " + size_text(header.width, header.height) + " pixels, but the image data holds fewer");
    refuse("damaged or of a kind not read (stb_image: " + reason + ")");
  }
  RgbaImage image{width, height, {}};
  image.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4);
  return image;
}

}  // namespace image_files
