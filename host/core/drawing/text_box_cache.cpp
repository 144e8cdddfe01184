#include "drawing/text_box_cache.h"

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
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      canvas.put(int64_t{string.header.position.x} + x, int64_t{string.header.position.y} + y,
                 box.pixels[size_t(y) * w + x]);
}
