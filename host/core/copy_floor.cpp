/*
 * Lists the unturned box of each gauge element, then copies those boxes to a frame row by row,
 * black pixels included. The spans borrow their pixels, which must stay in place until copy_spans
 * is done.
 */
#include "copy_floor.h"

#include <algorithm>
#include <cstring>

std::vector<Span> drawn_spans(const ElementHost& host) {
  std::vector<Span> spans;
  for (const ElementNode& node : host.gauge().elements) {
    const ElementHeader* e = node.element;
    if (e->kind == kStringElement) {
      const auto* s = reinterpret_cast<const StringElement*>(e);
      // The null pointer makes copy_spans fill this box with zeros.
      spans.push_back({nullptr, s->width, s->height, e->position.x, e->position.y});
      continue;
    }
    const Picture& p = host.picture(e->resource_id);
    int32_t x = e->position.x, y = e->position.y;
    if (e->kind == kNeedleElement) x -= e->offset.x, y -= e->offset.y;
    spans.push_back({p.pixels.data(), p.width, p.height, x, y});
  }
  return spans;
}

void copy_spans(Canvas& frame, const std::vector<Span>& spans) {
  for (const Span& s : spans) {
    // Clipped in 64 bits so x + width cannot overflow. With x -5 and width 20 on a frame 10 wide,
    // columns 0 to 9 are written, from source column 5 on.
    int64_t left = std::max<int64_t>(0, s.x), right = std::min<int64_t>(frame.width, int64_t(s.x) + s.width);
    if (left >= right) continue;
    for (int64_t row = std::max<int64_t>(0, -int64_t(s.y)); row < s.height && s.y + row < frame.height; ++row) {
      uint32_t* to = frame.pixels.data() + size_t(s.y + row) * frame.width + left;
      if (s.pixels)
        std::memcpy(to, s.pixels + size_t(row) * s.width + (left - s.x), size_t(right - left) * 4);
      else
        std::fill(to, to + (right - left), 0u);
    }
  }
}
