#include "drawing/text_box_cache.h"

#include <algorithm>
#include <cstring>

TextBoxStyle text_box_style(const StringElement& string) {
  TextBoxStyle style{string.width,       string.height,  string.text_colour, string.background_colour,
                     string.font_weight, string.charset, string.text_format, {}};
  std::memcpy(style.font_face, string.font_face, sizeof style.font_face);
  return style;
}

void TextBoxCache::redraw(Box& box, const char* text) {
  box.drawer->draw(text, box.pixels);
  box.pixels.resize(size_t(box.style.width) * box.style.height);  // paint reads the whole box
  box.text = text;
  ++drawn_;
}

void TextBoxCache::paint(Canvas& canvas, const StringElement& string, const char* text) {
  const int32_t w = string.width, h = string.height;
  if (w <= 0 || h <= 0) return;
  const TextBoxStyle style = text_box_style(string);
  Box& box = boxes_[&string];
  if (!box.drawer || !(box.style == style)) {
    box.drawer.reset();  // the old drawer's resources go before the new one's are made
    box.drawer = make_drawer_(style);
    box.style = style;
    redraw(box, text);
  } else if (box.text != text) {
    redraw(box, text);
  }
  // Clipped to the canvas once, then whole rows, pure black included: a
  // box covers what lies beneath.
  const int64_t at_x = string.header.position.x, at_y = string.header.position.y;
  const int64_t left = std::max<int64_t>(0, -at_x), right = std::min<int64_t>(w, canvas.width - at_x);
  const int64_t top = std::max<int64_t>(0, -at_y), bottom = std::min<int64_t>(h, canvas.height - at_y);
  for (int64_t y = top; y < bottom && left < right; ++y)
    std::memcpy(canvas.pixels.data() + size_t(at_y + y) * canvas.width + size_t(at_x + left),
                box.pixels.data() + size_t(y) * w + left, size_t(right - left) * 4);
}
