#include "drawing/image_file.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "base/host_error.h"

namespace {

constexpr int kLargestSide = 8192;

}  // namespace

Bitmap read_image_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open the image file");
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.empty() || bytes.size() > 0x7FFFFFFF) throw HostError(path + ": not a PNG or BMP image");
  int width = 0, height = 0, channels = 0;
  // Checked before the pixels are decoded, so that a header's huge size
  // costs no memory.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
    throw HostError(path + ": not a PNG or BMP image");
  if (width > kLargestSide || height > kLargestSide)
    throw HostError(path + ": " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                    std::to_string(kLargestSide) + " a side");
  std::unique_ptr<stbi_uc, void (*)(void*)> rgba(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4),
      stbi_image_free);
  if (!rgba) {
    const char* reason = stbi_failure_reason();
    throw HostError(path + ": damaged image (" + (reason ? reason : "unreadable") + ")");
  }
  Bitmap bitmap{width, height, std::vector<uint32_t>(size_t(width) * height)};
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const stbi_uc* p = rgba.get() + i * 4;
    bitmap.pixels[i] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  return bitmap;
}
