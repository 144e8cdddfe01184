// Draws a string element with GDI: the box at `position`, `width` x
// `height`, filled with `background_colour`; the text in `text_colour` with
// a font of the record's face name, weight and character set whose cell is
// the box's height, not antialiased; DrawText with the record's flags.
//
// GDI draws a box only when its text or drawing fields differ from the
// last box drawn for that element; otherwise the kept pixels are copied,
// which spares a device context, a font and a bitmap every frame.
#pragma once
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "element_host.h"

class GdiTextPainter : public TextPainter {
 public:
  void paint(Canvas& canvas, const StringElement& string, const char* text) override;

 private:
  // What GDI reads from the record, field by field, and the text.
  struct BoxInput {
    int32_t width, height;
    uint32_t text_colour, background_colour, font_weight, charset, text_format;
    char font_face[sizeof(StringElement::font_face)];
    std::string text;
    bool operator==(const BoxInput& o) const {
      return width == o.width && height == o.height && text_colour == o.text_colour &&
             background_colour == o.background_colour && font_weight == o.font_weight && charset == o.charset &&
             text_format == o.text_format && !std::memcmp(font_face, o.font_face, sizeof font_face) && text == o.text;
    }
  };
  struct Box {
    BoxInput input;
    std::vector<uint32_t> pixels;  // width x height, 0x00RRGGBB, rows top-down
  };
  static std::vector<uint32_t> draw_box(const StringElement& string, const char* text);
  std::map<const StringElement*, Box> boxes_;
};
