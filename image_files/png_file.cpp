#include "image_files/png_file.h"

#include <stb_image_write.h>

namespace image_files {

std::vector<uint8_t> png_bytes(int width, int height, int channels, const uint8_t* pixels) {
  std::vector<uint8_t> file;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<const uint8_t*>(data);
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &file, width, height, channels, pixels, width * channels)) file.clear();
  return file;
}

bool write_png_file(const std::string& path, int width, int height, int channels, const uint8_t* pixels) {
  return stbi_write_png(path.c_str(), width, height, channels, pixels, width * channels) != 0;
}

}  // namespace image_files
