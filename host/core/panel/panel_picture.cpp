#include "panel/panel_picture.h"

#include <algorithm>
#include <cstring>

namespace {

// One row of a face onto one row of the panel, `count` face pixels from
// `from`, each `scale` panel pixels wide, the last cut at `room` panel
// pixels. At scale 1 (a face drawn as the simulator draws it) the whole
// face goes through the canvas's copy of drawn pixels instead, several at
// once: composing is most of a panel's frame.
void put_row(uint32_t* to, const uint32_t* from, int32_t count, int32_t scale, int32_t room) {
  for (int32_t i = 0; i < count; ++i) {
    uint32_t rgb = from[i];
    if (rgb == kUndrawn) continue;
    uint32_t* block = to + i * scale;
    std::fill(block, block + std::min(scale, room - i * scale), rgb);
  }
}

}  // namespace

void compose_panel(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges) {
  if (background.image && background.image->width == panel.width && background.image->height == panel.height)
    std::memcpy(panel.pixels.data(), background.image->pixels.data(), panel.pixels.size() * 4);
  else
    std::fill(panel.pixels.begin(), panel.pixels.end(), background.colour);
  for (const PlacedCanvas& placed : gauges) {
    const Bitmap& face = *placed.canvas;
    const int32_t s = placed.scale;
    if (placed.x >= panel.width || placed.y >= panel.height) continue;
    if (s == 1) {
      draw_bitmap(panel, face, placed.x, placed.y);
      continue;
    }
    const int32_t room = panel.width - placed.x;  // panel pixels right of the place
    const int32_t count = std::min(face.width, (room + s - 1) / s);
    const int64_t rows = std::min<int64_t>(int64_t(face.height) * s, panel.height - placed.y);
    for (int64_t y = 0; y < rows; ++y) {
      const uint32_t* from = face.pixels.data() + size_t(y / s) * face.width;
      put_row(panel.pixels.data() + size_t(placed.y + y) * panel.width + placed.x, from, count, s, room);
    }
  }
}
