// The resource script lines that put a gauge's bitmaps into its module: one
// BITMAP line per bitmap, its resource number in decimal (as the resource
// compiler reads it) and its file named by the number in hex.
#pragma once

#include <string>

#include "art_registry.h"

namespace art {

// "4096 BITMAP \"1000.bmp\"  // 0x1000\n" for bitmap 0x1000, and so on.
std::string bitmap_resource_lines(const GaugeArt& gauge);

// "1000.bmp": the file a bitmap is written to.
std::string bitmap_file_name(uint16_t resource);

}  // namespace art
