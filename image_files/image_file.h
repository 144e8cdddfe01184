// Reads an image file, PNG or BMP (24-bit or 8-bit indexed, rows
// bottom-up and padded, as the era's editors wrote it), into 8-bit RGBA.
//
// The one reader of image files, for the art generator (painted bitmaps)
// and for gaugehost (a panel's background). Through stb_image (Debian's
// libstb-dev): one small, well-kept reader for both formats, it says why a
// file fails, and it tells an image's size from its header before it
// decodes, so a file larger than kLargestImageSide a side is refused before
// memory is taken. Cairo reads PNG only, and libpng would need a second
// reader for BMP.
//
// Every refusal is an ImageFileError whose text starts with the file's name
// and says what is wrong with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "image_files/image_limits.h"

namespace image_files {

struct ImageFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel (red, green, blue, alpha), rows from the top
};

RgbaImage read_image_file(const std::filesystem::path& file);

}  // namespace image_files
