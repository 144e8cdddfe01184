#include "dial_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "lettering.h"

namespace art {

namespace {

// Cairo's angle of a dial angle: radians clockwise from the right (y runs
// down), where the dial counts clockwise from straight up.
double cairo_angle(double dial_degrees) { return (dial_degrees - 90.0) * std::numbers::pi / 180.0; }

}  // namespace

double dial_degrees_of(std::span<const DialMark> marks, double value) {
  if (marks.empty()) return 0.0;
  for (size_t i = 0; i + 1 < marks.size(); ++i) {
    const DialMark &a = marks[i], &b = marks[i + 1];
    // Tests both directions, so rising and falling scales work alike. Between 0 at -120 degrees
    // and 40 at 0 degrees, value 10 gives -120 + 10 / 40 * 120 = -90.
    if ((value >= a.value && value <= b.value) || (value <= a.value && value >= b.value)) {
      // Two neighbouring marks of one value would divide by zero below.
      if (a.value == b.value) return a.degrees;
      return a.degrees + (value - a.value) / (b.value - a.value) * (b.degrees - a.degrees);
    }
  }
  // Beyond the ends: the end mark nearer in value.
  const DialMark& first = marks.front();
  const DialMark& last = marks.back();
  return std::fabs(value - first.value) <= std::fabs(value - last.value) ? first.degrees : last.degrees;
}

void dial_arc(Draft& draft, const Dial& dial, std::span<const DialMark> marks, double from_value,
              double to_value, double inner_radius, double outer_radius, Rgb colour) {
  double a = dial_degrees_of(marks, from_value), b = dial_degrees_of(marks, to_value);
  if (a > b) std::swap(a, b);
  const double cx = dial.pivot.x + 0.5, cy = dial.pivot.y + 0.5;
  cairo_t* cr = draft.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, outer_radius, cairo_angle(a), cairo_angle(b));
  cairo_arc_negative(cr, cx, cy, inner_radius, cairo_angle(b), cairo_angle(a));
  cairo_close_path(cr);
  draft.set_colour(colour);
  cairo_fill(cr);
  draft.palette().add(colour);
}

// Takes the first of 6, 15 or 17 digits that reads back as the same value: 12.5 passes at 6,
// 1234567 needs 15. Seventeen digits restore any finite double.
std::string figure_text(double value) {
  char text[32];
  for (int digits : {6, 15, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

void dial_figures(Draft& draft, const Dial& dial, std::span<const DialMark> marks, double radius,
                  double cap_height, Rgb colour, double per_figure) {
  for (const DialMark& mark : marks) {
    const double angle = mark.degrees * std::numbers::pi / 180.0;
    const double x = dial.pivot.x + 0.5 + radius * std::sin(angle);
    const double y = dial.pivot.y + 0.5 - radius * std::cos(angle);
    letter_at(draft, Typeface::sans_bold, figure_text(mark.value / per_figure), x, y, cap_height, 0, colour);
  }
  draft.palette().add(colour);
}

}  // namespace art
