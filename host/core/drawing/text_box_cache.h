// A string element's box kept across frames: drawn anew only when its text
// or a drawing field of its record changes, else copied from the pixels
// kept. How a box is drawn is the drawer's (GDI on Windows,
// host/windows/text/gdi_text_painter.h); a drawer is made per box and made
// anew when the record's drawing fields change, so that it may hold what
// drawing that box needs (a font, a device context).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "element_records.h"

// What a drawer reads from the record, field by field, but the text.
struct TextBoxStyle {
  int32_t width, height;
  uint32_t text_colour, background_colour, font_weight, charset, text_format;
  char font_face[sizeof(StringElement::font_face)];
  bool operator==(const TextBoxStyle&) const = default;
};

TextBoxStyle text_box_style(const StringElement& string);

class TextBoxDrawer {
 public:
  virtual ~TextBoxDrawer() = default;
  // The box with `text`: width x height pixels of 0x00RRGGBB, rows
  // top-down, the style's fill where there is no ink.
  virtual void draw(const char* text, std::vector<uint32_t>& pixels) = 0;
};

class TextBoxCache {
 public:
  using MakeDrawer = std::function<std::unique_ptr<TextBoxDrawer>(const TextBoxStyle&)>;
  explicit TextBoxCache(MakeDrawer make_drawer) : make_drawer_(std::move(make_drawer)) {}

  // The box at the record's position, clipped to the canvas; nothing for a
  // box of no width or height.
  void paint(Canvas& canvas, const StringElement& string, const char* text);
  // How many times a box was drawn by its drawer.
  size_t drawn_texts() const { return drawn_; }

 private:
  struct Box {
    TextBoxStyle style;
    std::unique_ptr<TextBoxDrawer> drawer;
    std::string text;
    std::vector<uint32_t> pixels;  // width x height, 0x00RRGGBB, rows top-down
  };
  void redraw(Box& box, const char* text);

  MakeDrawer make_drawer_;
  std::map<const StringElement*, Box> boxes_;
  size_t drawn_ = 0;
};
