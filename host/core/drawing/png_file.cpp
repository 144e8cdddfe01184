/*
 * Enlarges a picture by repeating its pixels, packs it as three bytes per pixel and hands it to
 * the stb writer.
 */
#include <stb_image_write.h>

#include "drawing/png_file.h"

#include <vector>

#include "base/host_error.h"

void write_png(const Picture& picture, const std::string& path, int scale) {
  if (scale < 1 || scale > 16) throw HostError("scale " + std::to_string(scale) + " is outside 1 to 16");
  int w = picture.width * scale, h = picture.height * scale;
  std::vector<uint8_t> rgb(size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Integer division repeats each source pixel: at scale 3, columns 0 to 2 read source column
      // 0.
      uint32_t p = picture.at(x / scale, y / scale);
      uint8_t* out = &rgb[(size_t(y) * w + x) * 3];
      out[0] = uint8_t(p >> 16), out[1] = uint8_t(p >> 8), out[2] = uint8_t(p);
    }
  if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3))
    throw HostError("cannot write " + path);
}
