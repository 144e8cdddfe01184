/*
 * Cuts a character's ink out of a drawn cell and lays such cuttings side by side to rebuild a
 * line. glyph_from_cell sets the advance equal to the extent as a first assumption;
 * measured_advance then finds the drawn one by laying trial pairs with assemble_line and comparing
 * pixels. line_width adds extents, while assemble_line moves its pen by advances.
 */
#include "drawing/glyph_assembly.h"

#include <algorithm>

GlyphImage glyph_from_cell(std::span<const uint32_t> cell, int32_t cell_width, int32_t cell_height, int32_t pen_x,
                           int32_t pen_y, uint32_t background, int32_t extent) {
  // The bounds start inside out, so the first inked pixel sets all four. x1 and y1 are exclusive:
  // ink in columns 3 to 5 gives x0 = 3, x1 = 6 and a width of 3.
  int32_t x0 = cell_width, y0 = cell_height, x1 = 0, y1 = 0;
  for (int32_t y = 0; y < cell_height; ++y)
    for (int32_t x = 0; x < cell_width; ++x)
      if (cell[size_t(y) * cell_width + x] != background) {
        x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
        y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
      }
  GlyphImage glyph{.advance = extent, .extent = extent};
  if (x0 >= x1) return glyph;  // a space: nothing drawn
  glyph.left = x0 - pen_x, glyph.top = y0 - pen_y;
  glyph.width = x1 - x0, glyph.height = y1 - y0;
  glyph.pixels.reserve(size_t(glyph.width) * glyph.height);
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      uint32_t rgb = cell[size_t(y) * cell_width + x];
      // Background inside the ink box becomes kNoInk, so a glyph overlapping its neighbour does
      // not erase it.
      glyph.pixels.push_back(rgb == background ? kNoInk : rgb);
    }
  return glyph;
}

int32_t line_width(std::span<const GlyphImage* const> glyphs) {
  int64_t sum = 0;
  for (const GlyphImage* g : glyphs) {
    sum += g->extent;
    // Tested after each glyph: a partial sum outside int32 gives -1 even if later negative extents
    // would bring it back.
    if (sum < INT32_MIN || sum > INT32_MAX) return -1;
  }
  return int32_t(sum);
}

std::optional<int32_t> measured_advance(std::span<const uint32_t> pair_cell, int32_t cell_width, int32_t cell_height,
                                        LinePlace pen, uint32_t background, GlyphImage glyph,
                                        const GlyphImage& marker, int32_t most) {
  // Without ink in the marker every advance would lay the same pixels, and the comparison could
  // not tell them apart.
  if (marker.pixels.empty()) return std::nullopt;
  std::vector<uint32_t> laid(pair_cell.size());
  // Points at the by-value copy of the glyph, so each advance set in the loop reaches
  // assemble_line without touching the caller's glyph.
  const GlyphImage* pair[] = {&glyph, &marker};
  for (int32_t advance = 0; advance <= most; ++advance) {
    glyph.advance = advance;
    assemble_line(laid, cell_width, cell_height, background, pen, pair);
    // The smallest matching advance wins; cells of different sizes never match.
    if (std::equal(laid.begin(), laid.end(), pair_cell.begin(), pair_cell.end())) return advance;
  }
  return std::nullopt;
}

void assemble_line(std::span<uint32_t> box, int32_t box_width, int32_t box_height, uint32_t background,
                   LinePlace place, std::span<const GlyphImage* const> glyphs) {
  std::fill(box.begin(), box.end(), background);
  // Pens in 64 bits: a place far off the box plus advances cannot overflow.
  int64_t pen = place.x;
  for (const GlyphImage* g : glyphs) {
    const int64_t gx = pen + g->left, gy = int64_t{place.y} + g->top;
    // The pen moves even when the glyph falls outside the box, so later glyphs keep their places.
    // In a box 10 wide, a glyph 5 wide at gx = -2 shows its columns 2 to 4, and at gx = 8 its
    // columns 0 and 1.
    pen += g->advance;
    // The glyph's columns and rows that land inside the box.
    const int64_t from_x = std::max<int64_t>(0, -gx), to_x = std::min<int64_t>(g->width, box_width - gx);
    const int64_t from_y = std::max<int64_t>(0, -gy), to_y = std::min<int64_t>(g->height, box_height - gy);
    for (int64_t y = from_y; y < to_y; ++y) {
      const uint32_t* from = g->pixels.data() + size_t(y) * g->width;
      uint32_t* to = box.data() + size_t(gy + y) * box_width;
      for (int64_t x = from_x; x < to_x; ++x)
        if (from[x] != kNoInk) to[gx + x] = from[x];
    }
  }
}
