// Draws a string element with GDI: the box at `position`, `width` x
// `height`, filled with `background_colour`; the text in `text_colour` with
// a font of the record's face name, weight and character set whose cell is
// the box's height, not antialiased; DrawText with the record's flags.
//
// Per string element the painter keeps what GDI needs alive across frames:
// a memory device context with the font selected and a DIB section of the
// box's size. They are made anew only when the record's drawing fields
// change; a changed text costs one fill and one DrawText into the kept
// DIB; an unchanged one, a copy of the kept pixels.
#pragma once
#include <windows.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "element_host.h"

class GdiTextPainter : public TextPainter {
 public:
  void paint(Canvas& canvas, const StringElement& string, const char* text) override;

 private:
  // What GDI reads from the record, field by field, but the text.
  struct BoxStyle {
    int32_t width, height;
    uint32_t text_colour, background_colour, font_weight, charset, text_format;
    char font_face[sizeof(StringElement::font_face)];
    bool operator==(const BoxStyle& o) const {
      return width == o.width && height == o.height && text_colour == o.text_colour &&
             background_colour == o.background_colour && font_weight == o.font_weight && charset == o.charset &&
             text_format == o.text_format && !std::memcmp(font_face, o.font_face, sizeof font_face);
    }
  };
  // A box's GDI objects, released together.
  class GdiBox {
   public:
    explicit GdiBox(const BoxStyle& style);
    ~GdiBox();
    GdiBox(const GdiBox&) = delete;
    GdiBox& operator=(const GdiBox&) = delete;
    // Draws the text into the DIB and copies it out as 0x00RRGGBB rows.
    void draw(const char* text, std::vector<uint32_t>& pixels);

   private:
    BoxStyle style_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr, old_font_ = nullptr;
    const uint32_t* bits_ = nullptr;
  };
  struct Box {
    BoxStyle style;
    std::unique_ptr<GdiBox> gdi;
    std::string text;
    std::vector<uint32_t> pixels;  // width x height, 0x00RRGGBB, rows top-down
  };
  std::map<const StringElement*, Box> boxes_;
};
