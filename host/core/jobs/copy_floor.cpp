#include "jobs/copy_floor.h"

#include <algorithm>
#include <cstring>

#include "elements/element_drawers.h"

std::vector<Span> drawn_spans(const ElementHost& host) {
  std::vector<Span> spans;
  for (const ElementNode& node : host.gauge().elements) {
    DrawnBox box = element_drawer(*node.kind).drawn_box(host, node.element);
    spans.push_back({box.bitmap ? box.bitmap->pixels.data() : nullptr, box.width, box.height, box.x, box.y});
  }
  return spans;
}

void copy_spans(Canvas& canvas, const std::vector<Span>& spans) {
  for (const Span& s : spans) {
    int64_t left = std::max<int64_t>(0, s.x), right = std::min<int64_t>(canvas.width, int64_t(s.x) + s.width);
    if (left >= right) continue;
    for (int64_t row = std::max<int64_t>(0, -int64_t(s.y)); row < s.height && s.y + row < canvas.height; ++row) {
      uint32_t* to = canvas.pixels.data() + size_t(s.y + row) * canvas.width + left;
      if (s.pixels)
        std::memcpy(to, s.pixels + size_t(row) * s.width + (left - s.x), size_t(right - left) * 4);
      else
        std::fill(to, to + (right - left), 0u);
    }
  }
}
