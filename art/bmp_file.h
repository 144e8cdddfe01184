// Writes an IndexedImage as a Windows bitmap file, field by field in
// little-endian order:
//
//   offset  size  field
//   0       14    file header: "BM", file size, 0, 0, offset of the pixels (1078)
//   14      40    information header: 40, width, height (positive: bottom-up),
//                 1 plane, 8 bits, BI_RGB (0), image size, 2835 and 2835
//                 pixels per metre, 256 colours used, 0 important
//   54      1024  colour table: 256 x (blue, green, red, 0)
//   1078    ...   pixel indices, bottom row first, rows padded to 4 bytes
//
// A resource compiler keeps everything after the file header as the resource.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "indexed_image.h"

namespace art {

std::vector<uint8_t> encode_bmp(const IndexedImage& image);
void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace art
