// Art of the course indicator: the face, the flag window in its
// three states and the deviation needle. Coordinates are pixels of each
// bitmap, origin at its top left; a pixel (x, y) has its centre at
// (x + 0.5, y + 0.5).
#include <cmath>
#include <numbers>

#include "art_registry.h"
#include "bitmaps.h"
#include "dial.h"
#include "flag_window_art.h"
#include "instrument_parts.h"
#include "lettering.h"

namespace art {
namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb label_grey{180, 180, 184};
constexpr Rgb dial_colour{18, 18, 22};  // near black: pure black would be see-through
constexpr Rgb bezel_colour{52, 52, 58};

// --- the face ----------------------------------------------------------------
// Where the records place things on it: the needle's pivot and the dots
// (dial.h), the readout window x 70 to 129, y 160 to 181, and the knob about
// (24, 176).
constexpr double centre = 100.0;
constexpr double dial_radius = 92.0;
constexpr int pivot_x = kDeviationDial.pivot.x, pivot_y = kDeviationDial.pivot.y;
constexpr PixelBox readout_window{70, 160, 129, 181};
constexpr double knob_x = 24.0, knob_y = 176.0, knob_radius = 17.5;

void draw_knob(Draft& p) {
  const Rgb knurl_light{150, 150, 154}, knurl_dark{40, 40, 44};
  cairo_t* cr = p.cr();
  disc(p, knob_x + 1.5, knob_y + 2.0, knob_radius, Rgb{10, 10, 12});  // its shadow
  for (int i = 0; i < 30; ++i) {  // the knurled edge, lit from the upper left
    const double a0 = i * 12.0 * std::numbers::pi / 180.0, a1 = a0 + 6.0 * std::numbers::pi / 180.0;
    const double light = 0.5 + 0.5 * std::cos(a0 + 0.75 * std::numbers::pi);
    cairo_new_path(cr);
    cairo_arc(cr, knob_x, knob_y, knob_radius, a0, a1);
    cairo_arc_negative(cr, knob_x, knob_y, knob_radius - 4.0, a1, a0);
    cairo_close_path(cr);
    p.set_colour(mix(knurl_dark, knurl_light, light));
    cairo_fill(cr);
  }
  disc(p, knob_x, knob_y, knob_radius - 4.0, Rgb{58, 58, 64});
  letter_at(p, Typeface::sans_bold, "OBS", knob_x, knob_y, 5.5, 0, label_grey);
  p.palette().add_ramp(knurl_dark, knurl_light, 10);
  p.palette().add_ramp(Rgb{58, 58, 64}, label_grey, 8);
}

void draw_face(Draft& p) {
  PaletteDesign& palette = p.palette();
  p.fill_box({0, 0, p.width() - 1, p.height() - 1}, bezel_colour);
  palette.add(bezel_colour);
  screw_head(p, 10.5, 10.5, 6.0, 30);
  screw_head(p, 189.5, 10.5, 6.0, 110);
  screw_head(p, 189.5, 189.5, 6.0, 70);
  lit_ring(p, centre, centre, 99.0, dial_radius, Rgb{200, 200, 196}, Rgb{70, 72, 80});
  disc(p, centre, centre, dial_radius, dial_colour);
  palette.add(dial_colour);
  palette.add_ramp(dial_colour, white, 16);
  palette.add_ramp(dial_colour, label_grey, 8);

  // A dot centred on the pixel of each mark, the needle's scale point; on
  // course (0) a ring round it besides.
  for (const DialMark& mark : kDeviationMarks) {
    const DialPoint at = dial_point(kDeviationDial, mark.degrees);
    const double x = at.x + 0.5, y = at.y + 0.5;
    disc(p, x, y, 2.5, white);
    if (mark.value == 0.0) {
      cairo_t* cr = p.cr();
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 6.0, 0, 2 * std::numbers::pi);
      p.set_colour(white);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
  // The pivot's boss, under the needle's root.
  disc(p, pivot_x + 0.5, pivot_y + 0.5, 7.0, Rgb{90, 90, 96});
  disc(p, pivot_x + 0.5, pivot_y + 0.5, 4.0, Rgb{140, 140, 146});
  palette.add_ramp(Rgb{90, 90, 96}, Rgb{140, 140, 146}, 4);

  // The readout's window with a thin lit frame; the host fills its inside.
  const PixelBox w = readout_window;
  p.fill_box({w.x0 - 2, w.y0 - 2, w.x1 + 2, w.y1 + 2}, Rgb{110, 110, 116});
  p.fill_box({w.x0 - 1, w.y0 - 1, w.x1 + 1, w.y1 + 1}, Rgb{30, 30, 34});
  p.fill_box(w, dial_colour);
  palette.add(Rgb{110, 110, 116});
  palette.add(Rgb{30, 30, 34});
  letter_in_box(p, Typeface::sans_bold, {"VOR"}, {27, 96, 49, 104}, label_grey);
  letter_in_box(p, Typeface::sans_bold, {"CRS"}, {135, 165, 152, 171}, label_grey);
  draw_knob(p);
}

// --- the needle -------------------------------------------------------------------
// Three rows wide from the pivot at (0, 2) to column 117, then a point at
// column 125.
void draw_needle(Draft& p) {
  const Rgb edge{200, 200, 196};
  p.fill_box({0, 1, 117, 3}, white);
  p.fill_box({0, 0, 117, 0}, edge);
  p.fill_box({0, 4, 117, 4}, edge);
  p.fill_box({118, 1, 121, 3}, white);
  p.fill_box({122, 2, 125, 2}, white);
  p.palette().add(white);
  p.palette().add(edge);
}

constexpr BitmapArt bitmaps[] = {
    {.resource = kFaceBitmap, .width = kFaceSize.width, .height = kFaceSize.height, .draw = draw_face},
    {.resource = icon_state_bitmap(kFlagBitmap, 0), .width = 36, .height = 16, .draw = flag_window::draw_off},
    {.resource = icon_state_bitmap(kFlagBitmap, 1), .width = 36, .height = 16, .draw = flag_window::draw_to},
    {.resource = icon_state_bitmap(kFlagBitmap, 2), .width = 36, .height = 16, .draw = flag_window::draw_from},
    {.resource = kNeedleBitmap, .width = 126, .height = 5, .draw = draw_needle},
};

}  // namespace

// The generator finds it by this name (the gauge's target), hence extern.
extern const GaugeArt course_indicator_art{.bitmaps = bitmaps};

}  // namespace art
