#include "drawing/image_file.h"

#include "base/host_error.h"
#include "image_files/image_file.h"

Bitmap read_image_file(const std::string& path) {
  image_files::RgbaImage image;
  try {
    image = image_files::read_image_file(path);
  } catch (const image_files::ImageFileError& e) {
    throw HostError(e.what());
  }
  Bitmap bitmap{image.width, image.height, std::vector<uint32_t>(size_t(image.width) * image.height)};
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const uint8_t* p = &image.rgba[i * 4];
    bitmap.pixels[i] = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
  return bitmap;
}
