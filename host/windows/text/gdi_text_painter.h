// Draws a string element with GDI: the box at `position`, `width` x
// `height`, filled with `background_colour`; the text in `text_colour` with
// a font of the record's face name, weight and character set whose cell is
// the box's height, not antialiased; DrawText with the record's flags.
//
// Per string element the painter keeps what GDI needs alive across frames:
// a memory device context with the font selected and a DIB section of the
// box's size, and the glyph images of its font (gdi_glyph_set.h). They are
// made anew only when the record's drawing fields change. A changed text is
// put together from the glyphs wherever that gives DrawText's own pixels,
// else drawn with one fill and one DrawText into the kept DIB; an unchanged
// one costs a copy of the kept pixels.
#pragma once
#include <windows.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gdi_glyph_set.h"
#include "module/element_host.h"

class GdiTextPainter : public TextPainter {
 public:
  void paint(Canvas& canvas, const StringElement& string, const char* text) override;
  // How many changed texts were put together from glyphs, and how many
  // were drawn by DrawText.
  size_t assembled_texts() const { return assembled_; }
  size_t drawn_texts() const { return drawn_; }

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
    // The box with the text as 0x00RRGGBB rows: from the glyphs, or drawn
    // into the DIB and copied out. True when it came from the glyphs.
    bool draw(const char* text, std::vector<uint32_t>& pixels);

   private:
    BoxStyle style_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr, old_font_ = nullptr;
    const uint32_t* bits_ = nullptr;
    std::unique_ptr<GdiGlyphSet> glyphs_;  // uses dc_: released first
  };
  struct Box {
    BoxStyle style;
    std::unique_ptr<GdiBox> gdi;
    std::string text;
    std::vector<uint32_t> pixels;  // width x height, 0x00RRGGBB, rows top-down
  };
  void redraw(Box& box, const char* text);
  std::map<const StringElement*, Box> boxes_;
  size_t assembled_ = 0, drawn_ = 0;
};
