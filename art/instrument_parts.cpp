#include "instrument_parts.h"

#include <cmath>
#include <numbers>

namespace art {

void add_colour_stop(cairo_pattern_t* pattern, double offset, Rgb colour) {
  cairo_pattern_add_color_stop_rgb(pattern, offset, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
}

void disc(Draft& draft, double cx, double cy, double radius, Rgb colour) {
  cairo_t* cr = draft.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  draft.set_colour(colour);
  cairo_fill(cr);
  draft.palette().add(colour);
}

void polygon(Draft& draft, const std::vector<Point>& corners, Rgb colour) {
  cairo_t* cr = draft.cr();
  cairo_new_path(cr);
  for (const auto& [x, y] : corners) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  draft.set_colour(colour);
  cairo_fill(cr);
  draft.palette().add(colour);
}

// The caller must destroy the returned pattern. The factor 0.7 is close to 1/sqrt(2), so the
// gradient runs along the diagonal from about rim to rim.
static cairo_pattern_t* light_from_upper_left(double cx, double cy, double r, Rgb light, Rgb dark) {
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7);
  add_colour_stop(p, 0, light);
  add_colour_stop(p, 1, dark);
  return p;
}

void lit_ring(Draft& draft, double cx, double cy, double outer, double inner, Rgb light,
              Rgb dark) {
  cairo_t* cr = draft.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, outer, 0, 2 * std::numbers::pi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, inner, 2 * std::numbers::pi, 0);
  cairo_pattern_t* p = light_from_upper_left(cx, cy, outer, light, dark);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The inner edge falls away from the light: a thin shadow line lit the other way.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, inner + 0.75, 0, 2 * std::numbers::pi);
  p = light_from_upper_left(cx, cy, inner, mix(dark, Rgb{1, 2, 3}, 0.4), light);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  draft.palette().add_ramp(light, dark, 24);
}

void screw_head(Draft& draft, double cx, double cy, double radius, double slot_angle) {
  const Rgb rim{58, 58, 62}, light{226, 226, 220}, dark{92, 92, 96}, slot{28, 28, 30};
  disc(draft, cx, cy, radius, rim);
  cairo_t* cr = draft.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius - 1.2, 0, 2 * std::numbers::pi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.35, radius * 0.1,
                                                   cx, cy, radius);
  add_colour_stop(p, 0, light);
  add_colour_stop(p, 1, dark);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  const double a = slot_angle * std::numbers::pi / 180.0;
  const double dx = std::cos(a) * (radius - 1.5), dy = std::sin(a) * (radius - 1.5);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - dx, cy - dy);
  cairo_line_to(cr, cx + dx, cy + dy);
  cairo_set_line_width(cr, std::max(1.5, radius * 0.28));
  draft.set_colour(slot);
  cairo_stroke(cr);
  draft.palette().add_ramp(light, dark, 12);
  draft.palette().add_ramp(dark, slot, 4);
}

}  // namespace art
