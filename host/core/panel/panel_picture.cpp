#include "panel/panel_picture.h"

#include <algorithm>
#include <cstring>

namespace {

// Panel pixels [from, to) of one row of a face placed at panel column
// `left`, each face pixel `scale` panel pixels wide. At scale 1 (a face
// drawn as the simulator draws it) through the canvas's copy of drawn
// pixels, several at once: composing is most of a panel's frame.
void put_row(uint32_t* to_row, const uint32_t* face_row, int64_t left, int32_t scale, int64_t from, int64_t to) {
  if (scale == 1) {
    copy_drawn(to_row + from, face_row + (from - left), size_t(to - from));
    return;
  }
  int64_t column = (from - left) / scale, into = (from - left) % scale;
  for (int64_t x = from; x < to; into = 0, ++column) {
    const int64_t run = std::min<int64_t>(scale - into, to - x);
    if (uint32_t rgb = face_row[column]; rgb != kUndrawn) std::fill(to_row + x, to_row + x + run, rgb);
    x += run;
  }
}

}  // namespace

void compose_panel(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges) {
  compose_panel_box(panel, background, gauges, {0, 0, panel.width, panel.height});
}

void compose_panel_box(Canvas& panel, const PanelBackground& background, std::span<const PlacedCanvas> gauges,
                       PanelBox box) {
  const int64_t x0 = std::max(box.x0, 0), y0 = std::max(box.y0, 0);
  const int64_t x1 = std::min(box.x1, panel.width), y1 = std::min(box.y1, panel.height);
  if (x0 >= x1 || y0 >= y1) return;
  const bool image = background.image && background.image->width == panel.width &&
                     background.image->height == panel.height;
  for (int64_t y = y0; y < y1; ++y) {
    uint32_t* row = panel.pixels.data() + size_t(y) * panel.width;
    if (image)
      std::memcpy(row + x0, background.image->pixels.data() + size_t(y) * panel.width + x0, size_t(x1 - x0) * 4);
    else
      std::fill(row + x0, row + x1, background.colour);
  }
  for (const PlacedCanvas& placed : gauges) {
    const Bitmap& face = *placed.canvas;
    const int64_t s = placed.scale;
    const int64_t left = std::max<int64_t>(x0, placed.x), right = std::min<int64_t>(x1, placed.x + face.width * s);
    const int64_t top = std::max<int64_t>(y0, placed.y), bottom = std::min<int64_t>(y1, placed.y + face.height * s);
    if (left >= right) continue;
    for (int64_t y = top; y < bottom; ++y)
      put_row(panel.pixels.data() + size_t(y) * panel.width,
              face.pixels.data() + size_t((y - placed.y) / s) * face.width, placed.x, placed.scale, left, right);
  }
}
