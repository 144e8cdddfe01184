// PNG files as the project writes them, 8 bits a channel: `channels` 3
// (RGB) or 4 (RGBA), rows from the top, `width` * `channels` bytes a row.
// Through stb_image_write (Debian's libstb-dev).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace image_files {

// The bytes of the PNG file; empty when it cannot be encoded.
std::vector<uint8_t> png_bytes(int width, int height, int channels, const uint8_t* pixels);

// False when the file cannot be written.
bool write_png_file(const std::string& path, int width, int height, int channels, const uint8_t* pixels);

}  // namespace image_files
