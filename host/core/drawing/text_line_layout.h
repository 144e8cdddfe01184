// Where DrawText puts one line of text in a string element's box, for the
// format flags whose drawing gaugehost can put together from glyph images
// itself (glyph_assembly.h) instead of asking GDI to draw the whole line.
//
// The line is one cell `line_width` x `line_height` (the sum of the
// characters' advances, and the font's cell height). Horizontally it stands
// at the box's left, right, or centre; vertically at its top, bottom, or
// centre. A line wider or taller than the box overhangs it on both sides
// when centred; the box clips it.
//
// Handled: the alignments, a single line, no clipping (the box clips all
// the same: it is the whole drawing surface) and no '&' prefixes. Anything
// else (word breaks, tabs, ellipses, several lines, prefixes) is left to
// DrawText.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "host_values.h"  // the format flags

// The line cell's top left corner, relative to the box's.
struct LinePlace {
  int32_t x, y;
  bool operator==(const LinePlace&) const = default;
};

// Where a single line of that size stands, or nothing when `format` holds
// a flag this layout does not reproduce.
std::optional<LinePlace> single_line_place(uint32_t format, int32_t box_width, int32_t box_height, int32_t line_width,
                                           int32_t line_height);

// Whether every character of `text` is drawn as its own glyph and nothing
// else: printable ASCII, and '&' only when prefixes are off.
bool drawn_glyph_by_glyph(std::string_view text, uint32_t format);
