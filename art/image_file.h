// Reads a painted image file, PNG or BMP (24-bit or 8-bit indexed, rows
// bottom-up and padded, as the era's editors wrote it), into 8-bit RGBA.
//
// Through stb_image (Debian's libstb-dev): the project already builds stb for
// gaugehost's PNG writer, it is one small, well-kept reader for both formats,
// it says why a file fails, and it tells an image's size from its header
// before it decodes, so a file too large is refused before memory is taken.
// Cairo reads PNG only, and libpng would need a second reader for BMP.
//
// Every refusal is an ImageFileError whose text starts with the file's name
// and says what is wrong with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace art {

// The largest side a bitmap may have: gaugehost reads no bitmap resource with
// a side over 8192 pixels, and one of 8192 x 8192 already takes 64 MiB in the
// module, more than the simulator's machines had to give a panel.
inline constexpr int kLargestBitmapSide = 8192;

struct ImageFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel (red, green, blue, alpha), rows from the top
};

RgbaImage read_image_file(const std::filesystem::path& file);

}  // namespace art
