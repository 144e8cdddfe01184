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

#include <memory>
#include <vector>

#include "drawing/text_box_cache.h"
#include "gdi_glyph_set.h"
#include "module/element_host.h"

class GdiTextPainter : public TextPainter {
 public:
  GdiTextPainter();
  void paint(Canvas& canvas, const StringElement& string, const char* text) override { boxes_.paint(canvas, string, text); }
  // Drawn whole: by DrawText.
  PaintedTexts painted_texts() const override {
    return {.assembled = assembled_, .drawn = boxes_.drawn_texts() - assembled_};
  }

 private:
  // A box's GDI objects, released together.
  class GdiBox : public TextBoxDrawer {
   public:
    GdiBox(const TextBoxStyle& style, size_t& assembled);
    ~GdiBox() override;
    GdiBox(const GdiBox&) = delete;
    GdiBox& operator=(const GdiBox&) = delete;
    // From the glyphs (counted in `assembled`), or drawn into the DIB and
    // copied out.
    void draw(const char* text, std::vector<uint32_t>& pixels) override;

   private:
    TextBoxStyle style_;
    size_t& assembled_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HFONT font_ = nullptr;
    HBRUSH background_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr, old_font_ = nullptr;
    const uint32_t* bits_ = nullptr;
    std::unique_ptr<GdiGlyphSet> glyphs_;  // uses dc_: released first
  };
  size_t assembled_ = 0;
  TextBoxCache boxes_;
};
