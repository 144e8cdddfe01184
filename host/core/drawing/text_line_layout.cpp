#include "drawing/text_line_layout.h"

namespace {

// The flags whose effect single_line_place reproduces; kTextFormatCalcRect
// never reaches the drawing.
constexpr uint32_t kLaidOut = kTextFormatCentred | kTextFormatRight | kTextFormatVerticallyCentred |
                              kTextFormatBottom | kTextFormatSingleLine | kTextFormatNoClip | kTextFormatNoPrefix;

}  // namespace

std::optional<LinePlace> single_line_place(uint32_t format, int32_t box_width, int32_t box_height, int32_t line_width,
                                           int32_t line_height) {
  if ((format & ~kLaidOut) != 0 || (format & kTextFormatSingleLine) == 0) return std::nullopt;
  // Centre and right together, or vcentre and bottom, are not alignments of
  // their own: leave them to DrawText rather than guess which one wins.
  if ((format & kTextFormatCentred) && (format & kTextFormatRight)) return std::nullopt;
  if ((format & kTextFormatVerticallyCentred) && (format & kTextFormatBottom)) return std::nullopt;
  // Sums in 64 bits: a record's box may be as wide as int32 allows. The
  // halves are C's, rounding toward zero, as DrawText's own arithmetic.
  const int64_t w = box_width, h = box_height, lw = line_width, lh = line_height;
  int64_t x = 0, y = 0;
  if (format & kTextFormatCentred) x = (w - lw) / 2;
  if (format & kTextFormatRight) x = w - lw;
  if (format & kTextFormatVerticallyCentred) y = h / 2 - lh / 2;
  if (format & kTextFormatBottom) y = h - lh;
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return std::nullopt;
  return LinePlace{int32_t(x), int32_t(y)};
}

bool drawn_glyph_by_glyph(std::string_view text, uint32_t format) {
  for (char c : text) {
    if (c < ' ' || c > '~') return false;
    if (c == '&' && (format & kTextFormatNoPrefix) == 0) return false;
  }
  return true;
}
