// A line of text put together from the images of its characters, each as
// GDI drew it alone: what gaugehost's text painter does instead of calling
// DrawText whenever a string's text changes, since a drawn glyph costs one
// copy of a few pixels and DrawText several hundred microseconds.
//
// A glyph image holds the pixels that drawing the character changed, in the
// smallest box around them, placed relative to the character's pen point
// on the line's top edge. Non-antialiased text only sets pixels to the text
// colour, so a line is its background with every glyph's pixels laid over
// it, each at the pen point the advances before it lead to.
//
// A glyph has two widths. Its extent is what measuring the text counts for
// it, and the line is placed in the box by the sum of the extents. Its
// advance is how far drawing moves the pen after it; GDI may round the two
// differently (Wine's mono glyphs advance by their own hinted widths), so
// the advance is measured from GDI's drawing of the glyph with a marker
// glyph after it (measured_advance).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/text_line_layout.h"

// A glyph pixel that leaves the box as it is.
inline constexpr uint32_t kNoInk = 0xFFFFFFFF;

struct GlyphImage {
  int32_t advance = 0;        // pen movement to the next character when drawn, in pixels
  int32_t extent = 0;         // what measuring the text counts for it, in pixels
  int32_t left = 0, top = 0;  // the ink box's corner, relative to the pen point
  int32_t width = 0, height = 0;
  std::vector<uint32_t> pixels;  // width x height, rows top-down, kNoInk where undrawn
};

// The glyph in a cell that GDI drew from a `background` fill with the
// character's pen point at (pen_x, pen_y): every pixel that is no longer
// `background`, in the smallest box around them; its advance taken to be
// its extent until measured.
GlyphImage glyph_from_cell(std::span<const uint32_t> cell, int32_t cell_width, int32_t cell_height, int32_t pen_x,
                           int32_t pen_y, uint32_t background, int32_t extent);

// The advance, from 0 to `most`, at which `glyph` with `marker` after it,
// laid with the pen at `pen` on a `background` cell, gives `pair_cell`
// (which GDI drew so); nothing when none does. The marker must have ink.
std::optional<int32_t> measured_advance(std::span<const uint32_t> pair_cell, int32_t cell_width, int32_t cell_height,
                                        LinePlace pen, uint32_t background, GlyphImage glyph,
                                        const GlyphImage& marker, int32_t most);

// The sum of the glyphs' extents, or -1 when it does not fit an int32.
int32_t line_width(std::span<const GlyphImage* const> glyphs);

// The box (box_width x box_height, rows top-down) filled with `background`,
// then the glyphs laid in order from the line's place, clipped to the box.
void assemble_line(std::span<uint32_t> box, int32_t box_width, int32_t box_height, uint32_t background,
                   LinePlace place, std::span<const GlyphImage* const> glyphs);
