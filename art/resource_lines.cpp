/*
 * Builds resource script text from a gauge's bitmap table: a fixed heading, then one line per
 * bitmap in table order.
 */
#include "resource_lines.h"

#include <cstdio>

namespace art {

std::string bitmap_file_name(uint16_t resource) {
  char name[16];
  // Pads to four lowercase hex digits, so 0x1a gives 001a.bmp; the name always fits the buffer.
  std::snprintf(name, sizeof name, "%04x.bmp", unsigned{resource});
  return name;
}

std::string bitmap_resource_lines(const GaugeArt& gauge) {
  std::string lines =
      "// Written by the art generator from the gauge's art table: its bitmaps\n"
      "// by resource number.\n";
  for (const BitmapArt& bitmap : gauge.bitmaps) {
    char line[64];
    std::snprintf(line, sizeof line, "%u BITMAP \"%s\"  // 0x%04X\n", unsigned{bitmap.resource},
                  bitmap_file_name(bitmap.resource).c_str(), unsigned{bitmap.resource});
    lines += line;
  }
  return lines;
}

}  // namespace art
