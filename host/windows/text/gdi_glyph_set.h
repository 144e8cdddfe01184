// The glyph images of one string box's font, each drawn once by GDI, with
// the box's own device context, the first time a text needs it; and a
// changed text put together from them (glyph_assembly.h) wherever that
// gives DrawText's pixels exactly.
//
// It declines, and the caller draws with DrawText, when the format is not
// one single_line_place lays out, a character is not drawn glyph by glyph,
// two neighbouring characters are a kerning pair of the font, or the font
// is one GDI makes bold or italic itself (its cell overhangs the advances).
#pragma once
#include <windows.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/glyph_assembly.h"

class GdiGlyphSet {
 public:
  // `dc` has the box's font selected, its text colour and transparent
  // background mode set; `background` is the box's fill.
  GdiGlyphSet(HDC dc, HBRUSH background);
  ~GdiGlyphSet();
  GdiGlyphSet(const GdiGlyphSet&) = delete;
  GdiGlyphSet& operator=(const GdiGlyphSet&) = delete;

  // The box (`width` x `height`, 0x00RRGGBB, rows top-down) as DrawText
  // with `format` draws `text` over the fill; false, with `box` untouched,
  // when that cannot be reproduced from glyphs.
  bool assemble(std::string_view text, uint32_t format, int32_t width, int32_t height, std::vector<uint32_t>& box);

 private:
  // The character's glyph, or null when its advance cannot be measured.
  const GlyphImage* glyph(char c);
  // The cell after a fill and the characters drawn from the pen point.
  std::vector<uint32_t> drawn_cell(const char* characters, int count);

  HDC dc_;
  HBRUSH background_;
  bool usable_ = false;
  int32_t line_height_ = 0;
  uint32_t background_pixel_ = 0;  // the fill as the box's DIB holds it
  // The cell a glyph is drawn in: the pen point `margin_` pixels in from
  // its left and top, room for any ink the font puts around it.
  HBITMAP cell_ = nullptr;
  const uint32_t* cell_bits_ = nullptr;
  int32_t cell_width_ = 0, cell_height_ = 0, margin_ = 0;
  std::set<std::pair<char, char>> kerned_;
  // Drawn after each glyph to see where GDI puts the next one.
  static constexpr char kMarker = 'H';
  GlyphImage marker_;
  std::array<std::unique_ptr<GlyphImage>, 128> glyphs_;  // by character code
  std::bitset<128> tried_;                               // glyphs made or found unusable
  std::vector<const GlyphImage*> line_;                // reused for each text
};
