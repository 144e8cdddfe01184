#include "panel/panel_picture.h"

#include <algorithm>
#include <cstring>

void compose_panel(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges) {
  if (background.image && background.image->width == panel.width && background.image->height == panel.height)
    std::memcpy(panel.pixels.data(), background.image->pixels.data(), panel.pixels.size() * 4);
  else
    std::fill(panel.pixels.begin(), panel.pixels.end(), background.colour);
  for (const PlacedCanvas& placed : gauges) {
    const Picture& face = *placed.canvas;
    const int64_t s = placed.scale;
    for (int32_t fy = 0; fy < face.height; ++fy) {
      int64_t top = placed.y + fy * s;
      if (top >= panel.height) break;
      for (int32_t fx = 0; fx < face.width; ++fx) {
        uint32_t rgb = face.at(fx, fy);
        if (rgb == kUndrawn) continue;
        int64_t left = placed.x + fx * s;
        if (left >= panel.width) break;
        for (int64_t y = top; y < top + s; ++y)
          for (int64_t x = left; x < left + s; ++x) panel.put(x, y, rgb);
      }
    }
  }
}
