#include "panel/panel_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "drawing/drawn_rows.h"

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
  if (scale == 2) {
    // Whole blocks two at a time, several at once; a half block at either end.
    if (into == 1) {
      if (face_row[column] != kUndrawn) to_row[from] = face_row[column];
      ++from, ++column;
    }
    const int64_t blocks = std::max<int64_t>(0, (to - from) / 2);
    copy_drawn_doubled(to_row + from, face_row + column, size_t(blocks));
    from += 2 * blocks, column += blocks;
    if (from < to && face_row[column] != kUndrawn) to_row[from] = face_row[column];
    return;
  }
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
  // Each gauge's columns within the box, empty where it has none.
  struct Span {
    int64_t left, right;
  };
  std::vector<Span> spans;
  spans.reserve(gauges.size());
  for (const PlacedCanvas& placed : gauges)
    spans.push_back({std::max<int64_t>(x0, placed.x),
                     std::min<int64_t>(x1, placed.x + int64_t(placed.canvas->width) * placed.scale)});
  auto on_row = [&](size_t i, int64_t y) {
    const PlacedCanvas& p = gauges[i];
    return spans[i].left < spans[i].right && y >= p.y && y < p.y + int64_t(p.canvas->height) * p.scale;
  };
  for (int64_t y = y0; y < y1; ++y) {
    uint32_t* row = panel.pixels.data() + size_t(y) * panel.width;
    const uint32_t* beneath = image ? background.image->pixels.data() + size_t(y) * panel.width : &background.colour;
    const size_t step = image ? 1 : 0;
    auto put_background = [&](int64_t from, int64_t to) {
      if (from >= to) return;
      if (image)
        std::memcpy(row + from, beneath + from, size_t(to - from) * 4);
      else
        std::fill(row + from, row + to, background.colour);
    };
    // The first gauge on the row goes down with the background in one pass
    // where it stands at scale 1; the background alone elsewhere.
    size_t first = 0;
    while (first < gauges.size() && !on_row(first, y)) ++first;
    if (first < gauges.size() && gauges[first].scale == 1) {
      const PlacedCanvas& p = gauges[first];
      const Span& s = spans[first];
      put_background(x0, s.left);
      copy_drawn_over(row + s.left, p.canvas->pixels.data() + size_t(y - p.y) * p.canvas->width + (s.left - p.x),
                      beneath + s.left * int64_t(step), step, size_t(s.right - s.left));
      put_background(s.right, x1);
      ++first;
    } else {
      put_background(x0, x1);
    }
    for (size_t i = first; i < gauges.size(); ++i) {
      if (!on_row(i, y)) continue;
      const PlacedCanvas& p = gauges[i];
      put_row(row, p.canvas->pixels.data() + size_t((y - p.y) / p.scale) * p.canvas->width, p.x, p.scale,
              spans[i].left, spans[i].right);
    }
  }
}
