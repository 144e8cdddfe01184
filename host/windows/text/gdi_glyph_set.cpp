/*
 * Builds the pixels of a one-line text from glyph images that GDI drew once each, and refuses
 * wherever the result might differ from the text drawn whole. The constructor measures the font,
 * makes a bitmap cell and notes the kerned pairs; it sets usable_ last, so an early return leaves
 * an object whose assemble answers false. assemble fetches a glyph per character, and a glyph not
 * yet known is drawn through drawn_cell into the one shared cell and cached. The device context
 * and the brush stay the caller's and must outlive this object's use of them.
 */
#include "gdi_glyph_set.h"

#include "drawing/text_line_layout.h"

namespace {

// A cell larger than this many pixels is not worth drawing glyphs in: such
// a font is left to DrawText.
constexpr int64_t kMostCellPixels = int64_t{4096} * 4096;

}  // namespace

GdiGlyphSet::GdiGlyphSet(HDC dc, HBRUSH background) : dc_(dc), background_(background) {
  TEXTMETRICA metrics{};
  if (!GetTextMetricsA(dc_, &metrics) || metrics.tmOverhang != 0 || metrics.tmHeight <= 0) return;
  line_height_ = metrics.tmHeight;
  margin_ = metrics.tmHeight + metrics.tmMaxCharWidth;
  // The pen point gets margin_ pixels of room on each side. A height of 16 and a widest character
  // of 14 give a margin of 30 and a cell of 74 x 76. The sizes stay in 64 bits until the limit
  // below has been checked.
  const int64_t w = int64_t{2} * margin_ + metrics.tmMaxCharWidth, h = int64_t{2} * margin_ + metrics.tmHeight;
  if (w * h > kMostCellPixels) return;
  cell_width_ = int32_t(w), cell_height_ = int32_t(h);
  BITMAPINFO info{};
  // The negative height makes the rows run top-down, so cell_bits_[0] is the top left pixel.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), cell_width_, -cell_height_, 1, 32, BI_RGB};
  void* bits = nullptr;
  cell_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!cell_) return;
  cell_bits_ = static_cast<const uint32_t*>(bits);
  // The corner lies far from any ink: the fill's own pixel.
  background_pixel_ = drawn_cell(nullptr, 0)[0];
  SIZE extent{};
  GetTextExtentPoint32A(dc_, &kMarker, 1, &extent);
  marker_ = glyph_from_cell(drawn_cell(&kMarker, 1), cell_width_, cell_height_, margin_, margin_, background_pixel_,
                            extent.cx);

  DWORD pairs = GetKerningPairsA(dc_, 0, nullptr);
  std::vector<KERNINGPAIR> kerning(pairs);
  // The first call gives the number of pairs, the second must deliver just as many. With a partial
  // list a kerned pair could pass unnoticed, so the set stays unusable.
  if (pairs && GetKerningPairsA(dc_, pairs, kerning.data()) != pairs) return;
  for (const KERNINGPAIR& k : kerning)
    if (k.iKernAmount != 0 && k.wFirst < 128 && k.wSecond < 128) kerned_.insert({char(k.wFirst), char(k.wSecond)});
  usable_ = true;
}

GdiGlyphSet::~GdiGlyphSet() {
  if (cell_) DeleteObject(cell_);
}

std::vector<uint32_t> GdiGlyphSet::drawn_cell(const char* characters, int count) {
  // The cell is selected only while it is drawn in; the box's own bitmap goes back afterwards,
  // because the caller draws into it through the same device context.
  HGDIOBJ box = SelectObject(dc_, cell_);
  RECT all{0, 0, cell_width_, cell_height_};
  FillRect(dc_, &all, background_);
  if (count > 0) TextOutA(dc_, margin_, margin_, characters, count);
  // GDI may batch its calls; without the flush the pixels read below could be older than the
  // drawing.
  GdiFlush();
  SelectObject(dc_, box);
  // A 32-bit DIB pixel reads as 0x00RRGGBB, with a byte GDI may leave set.
  std::vector<uint32_t> cell(size_t(cell_width_) * cell_height_);
  for (size_t i = 0; i < cell.size(); ++i) cell[i] = cell_bits_[i] & 0xFFFFFF;
  return cell;
}

const GlyphImage* GdiGlyphSet::glyph(char c) {
  const size_t code = size_t(static_cast<unsigned char>(c)) & 127;
  // Marked before the attempt, so a character whose advance cannot be measured costs one try; its
  // slot stays null and later calls return that at once.
  if (!tried_[code]) {
    tried_[code] = true;
    SIZE extent{};
    GetTextExtentPoint32A(dc_, &c, 1, &extent);
    GlyphImage alone =
        glyph_from_cell(drawn_cell(&c, 1), cell_width_, cell_height_, margin_, margin_, background_pixel_, extent.cx);
    const char pair[] = {c, kMarker};
    std::optional<int32_t> advance = measured_advance(drawn_cell(pair, 2), cell_width_, cell_height_,
                                                      {margin_, margin_}, background_pixel_, alone, marker_,
                                                      cell_width_ - margin_);
    if (advance) {
      alone.advance = *advance;
      glyphs_[code] = std::make_unique<GlyphImage>(std::move(alone));
    }
  }
  return glyphs_[code].get();
}

bool GdiGlyphSet::assemble(std::string_view text, uint32_t format, int32_t width, int32_t height,
                           std::vector<uint32_t>& box) {
  if (!usable_ || !drawn_glyph_by_glyph(text, format)) return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (kerned_.contains({text[i - 1], text[i]})) return false;
  line_.clear();
  for (char c : text) {
    const GlyphImage* g = glyph(c);
    if (!g) return false;
    line_.push_back(g);
  }
  int32_t line = line_width(line_);
  if (line < 0) return false;
  std::optional<LinePlace> place = single_line_place(format, width, height, line, line_height_);
  if (!place) return false;
  // Nothing may touch the box before this point: each refusal lies above, and the caller relies on
  // its old contents after a false.
  box.resize(size_t(width) * height);
  assemble_line(box, width, height, background_pixel_, *place, line_);
  return true;
}
