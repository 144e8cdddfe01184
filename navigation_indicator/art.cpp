// Art of the navigation indicator: the face, the compass card, the two bars
// and the ten icon bitmaps. Coordinates are pixels of each bitmap, origin at
// its top left; a pixel (x, y) has its centre at (x + 0.5, y + 0.5).
#include <cmath>
#include <numbers>
#include <string_view>

#include "art_registry.h"
#include "bitmaps.h"
#include "instrument_parts.h"
#include "lettering.h"

namespace art {
namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb label_grey{192, 192, 192};
constexpr Rgb index_yellow{255, 206, 24};
constexpr Rgb dial_colour{16, 19, 30};  // dark blue-black
constexpr Rgb near_black{1, 2, 3};      // opaque, unlike the see-through pure black

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// --- the face (0x1000) ------------------------------------------------------

constexpr double face_centre = 150.5;  // centre of pixel (150, 150)
constexpr double dial_radius = 149.0;
constexpr int dot_row = 150;
constexpr int dot_column = 150;
// One table serves both the row and the column. Dots sit 12 pixels apart, five on each side, and
// the wider gap from 137 to 162 leaves room for the ring of radius 7 at the centre.
constexpr int dot_places[] = {89, 101, 113, 125, 137, 162, 174, 186, 198, 210};  // x on the row

void draw_knob(Draft& p) {
  const double cx = 35.5, cy = 265.5;
  const Rgb knurl_light{150, 150, 152}, knurl_dark{36, 36, 40}, cap_light{96, 96, 102},
      cap_dark{30, 30, 34};
  disc(p, cx + 1.5, cy + 2.0, 29.0, Rgb{8, 9, 12});  // shadow on the dial
  disc(p, cx, cy, 29.0, knurl_dark);
  cairo_t* cr = p.cr();
  for (int i = 0; i < 40; ++i) {  // the knurled edge, lit from the upper left
    double a0 = radians(i * 9.0), a1 = radians(i * 9.0 + 4.5);
    double light = 0.5 + 0.5 * std::cos(a0 + radians(135));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 28.2, a0, a1);
    cairo_arc_negative(cr, cx, cy, 23.5, a1, a0);
    cairo_close_path(cr);
    p.set_colour(mix(knurl_dark, knurl_light, light));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 22.5, 0, 2 * std::numbers::pi);
  cairo_pattern_t* pat = cairo_pattern_create_linear(cx - 16, cy - 16, cx + 16, cy + 16);
  add_colour_stop(pat, 0, cap_light);
  add_colour_stop(pat, 1, cap_dark);
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  disc(p, cx, cy, 18.5, Rgb{44, 44, 50});
  letter_at(p, Typeface::sans_bold, "OBS", cx, cy, 9.0, 0, index_yellow);
  p.palette().add_ramp(knurl_dark, knurl_light, 10);
  p.palette().add_ramp(cap_dark, cap_light, 8);
  p.palette().add_ramp(Rgb{44, 44, 50}, index_yellow, 10);
}

void draw_nav_face(Draft& p) {
  PaletteDesign& palette = p.palette();
  palette.add(dial_colour);
  palette.add_ramp(dial_colour, white, 16);
  palette.add_ramp(dial_colour, label_grey, 12);
  palette.add_ramp(dial_colour, index_yellow, 12);

  lit_ring(p, face_centre, face_centre, dial_radius, 140.5, Rgb{218, 218, 212}, Rgb{84, 86, 94});
  disc(p, face_centre, face_centre, 140.5, dial_colour);
  // A faint inner bezel line, a shade lighter than the dial.
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  cairo_arc(cr, face_centre, face_centre, 138.0, 0, 2 * std::numbers::pi);
  p.set_colour(Rgb{40, 44, 58});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  palette.add(Rgb{40, 44, 58});
  // The card turns just above the dial and casts a soft shadow past its edge.
  cairo_new_path(cr);
  cairo_arc(cr, face_centre + 0.5, face_centre + 0.5, 134.0, 0, 2 * std::numbers::pi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, face_centre + 0.5, face_centre + 0.5, 126.0, 2 * std::numbers::pi, 0);
  cairo_pattern_t* shadow = cairo_pattern_create_radial(face_centre + 1.5, face_centre + 2.0, 127.0,
                                                        face_centre + 0.5, face_centre + 0.5, 134.0);
  cairo_pattern_add_color_stop_rgba(shadow, 0, 2 / 255.0, 3 / 255.0, 6 / 255.0, 0.9);
  cairo_pattern_add_color_stop_rgba(shadow, 1, 2 / 255.0, 3 / 255.0, 6 / 255.0, 0.0);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  palette.add_ramp(Rgb{4, 5, 8}, dial_colour, 6);

  screw_head(p, 13.5, 13.5, 9.0, 35);
  screw_head(p, 288.5, 13.5, 9.0, 120);
  screw_head(p, 288.5, 288.5, 9.0, 65);

  for (int place : dot_places) {
    disc(p, place + 0.5, dot_row + 0.5, 2.5, white);  // on the row
    disc(p, dot_column + 0.5, place + 1.5, 2.5, white);  // on the column: y 90 ... 211
  }
  cairo_new_path(cr);
  cairo_arc(cr, face_centre, face_centre, 7.0, 0, 2 * std::numbers::pi);
  p.set_colour(white);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);

  // Index triangles: the top one's apex pixel (150, 56), base row 74 from
  // x 141 to 159; the bottom one's base row 236, apex pixel (150, 245).
  polygon(p, {{150.5, 56.0}, {160.0, 75.0}, {141.0, 75.0}}, index_yellow);
  polygon(p, {{145.0, 236.0}, {156.0, 236.0}, {150.5, 246.0}}, index_yellow);

  letter_in_box(p, Typeface::sans_bold, {"TO"}, {183, 87, 194, 94}, label_grey);
  letter_in_box(p, Typeface::sans_bold, {"BC"}, {98, 207, 110, 214}, label_grey);
  letter_in_box(p, Typeface::sans_bold, {"FR"}, {183, 208, 194, 215}, label_grey);
  letter_at(p, Typeface::sans, "VOR  \xC2\xB7  LOC", face_centre, 285.5, 5.5, 0, Rgb{150, 152, 160});

  draw_knob(p);
}

// --- the compass card (0x2000) ------------------------------------------------

constexpr double card_centre = 128.0;
constexpr double card_inner = 92.0;
constexpr double card_outer = 128.0;
// Entry i belongs at i * 30 degrees clockwise from the top, numbers being tens of degrees: entry 1
// is "3" for 30, entry 7 is "21" for 210. The order must match the lettering loop in draw_card.
constexpr std::string_view card_labels[] = {"N",  "3",  "6",  "E",  "12", "15",
                                            "S",  "21", "24", "W",  "30", "33"};

void draw_card(Draft& p) {
  const Rgb ring{36, 37, 42}, ring_edge{70, 72, 80};
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  cairo_arc(cr, card_centre, card_centre, card_outer, 0, 2 * std::numbers::pi);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, card_centre, card_centre, card_inner, 2 * std::numbers::pi, 0);
  cairo_pattern_t* pat = cairo_pattern_create_radial(card_centre, card_centre, card_inner,
                                                     card_centre, card_centre, card_outer);
  add_colour_stop(pat, 0, ring_edge);
  add_colour_stop(pat, 0.08, ring);
  add_colour_stop(pat, 1, Rgb{24, 24, 28});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  p.palette().add_ramp(ring_edge, Rgb{24, 24, 28}, 10);
  p.palette().add_ramp(ring, white, 16);

  for (int tick = 0; tick < 72; ++tick) {
    const double a = radians(tick * 5.0);
    const bool long_tick = tick % 2 == 0;
    const double dx = std::sin(a), dy = -std::cos(a);
    const double inner = long_tick ? 113.0 : 119.0;
    cairo_new_path(cr);
    cairo_move_to(cr, card_centre + dx * inner, card_centre + dy * inner);
    cairo_line_to(cr, card_centre + dx * 127.5, card_centre + dy * 127.5);
    cairo_set_line_width(cr, long_tick ? 2.0 : 1.5);
    p.set_colour(white);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 12; ++i) {
    const double a = radians(i * 30.0);
    letter_at(p, Typeface::sans_bold, card_labels[i], card_centre + std::sin(a) * 103.0,
              card_centre - std::cos(a) * 103.0, 11.0, i * 30.0, white);
  }
}

// --- bars and icons -------------------------------------------------------------

void draw_course_bar(Draft& p) {
  p.fill_box({0, 3, 0, 134}, label_grey);
  p.fill_box({4, 3, 4, 134}, label_grey);
  p.fill_box({1, 3, 3, 134}, white);
}

void draw_glide_slope_bar(Draft& p) {
  p.fill_box({0, 0, 134, 0}, label_grey);
  p.fill_box({0, 4, 134, 4}, label_grey);
  p.fill_box({0, 1, 134, 3}, white);
}

void draw_blank_triangle(Draft& p) {
  p.fill_box({0, 0, p.width() - 1, p.height() - 1}, near_black);
  p.palette().add(near_black);
}

void draw_to_triangle(Draft& p) {
  polygon(p, {{15.5, 0.0}, {31.0, 23.0}, {0.0, 23.0}}, white);
}

void draw_from_triangle(Draft& p) {
  polygon(p, {{0.0, 0.0}, {31.0, 0.0}, {15.5, 23.0}}, white);
}

void draw_gs_flag(Draft& p) {
  const Rgb red{255, 0, 0}, letters{48, 8, 8};
  p.fill_box({0, 0, 27, 14}, red);
  p.palette().add_ramp(red, letters, 12);
  letter_in_box(p, Typeface::sans_bold, {"GS"}, {7, 3, 20, 11}, letters);
}

void draw_gs_blank(Draft& p) {
  p.fill_box({0, 0, 27, 14}, Rgb{32, 32, 32});
  p.fill_box({1, 1, 26, 13}, Rgb{32, 32, 41});
  p.palette().add(Rgb{32, 32, 32});
  p.palette().add(Rgb{32, 32, 41});
}

// Half of the 30 by 22 bitmap; the radius leaves 0.4 of a pixel above and below, so the round edge
// is not cut off.
constexpr double lamp_x = 15.0, lamp_y = 11.0, lamp_radius = 10.6;

void draw_lamp_lit(Draft& p) {
  const Rgb glow{255, 96, 72}, bright{238, 24, 12}, rim{128, 8, 4};
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  cairo_arc(cr, lamp_x, lamp_y, lamp_radius, 0, 2 * std::numbers::pi);
  cairo_pattern_t* pat = cairo_pattern_create_radial(lamp_x - 2.5, lamp_y - 2.5, 0.5, lamp_x, lamp_y, lamp_radius);
  add_colour_stop(pat, 0, glow);
  add_colour_stop(pat, 0.45, bright);
  add_colour_stop(pat, 0.68, bright);
  add_colour_stop(pat, 0.8, rim);
  add_colour_stop(pat, 1, Rgb{96, 6, 3});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  p.palette().add_ramp(glow, bright, 10);
  p.palette().add_ramp(bright, rim, 12);
  p.palette().add_ramp(rim, Rgb{96, 6, 3}, 4);
}

void draw_lamp_dark(Draft& p) { disc(p, lamp_x, lamp_y, lamp_radius, Rgb{51, 0, 0}); }

void draw_nav_blank(Draft& p) {
  p.fill_box({0, 0, 12, 38}, Rgb{20, 45, 20});
  p.fill_box({1, 1, 11, 37}, Rgb{0, 0, 51});
  p.palette().add(Rgb{20, 45, 20});
  p.palette().add(Rgb{0, 0, 51});
}

void draw_nav_flag(Draft& p) {
  const Rgb red{255, 24, 8}, purple{51, 0, 102};
  p.fill_box({0, 0, 12, 38}, red);
  p.palette().add_ramp(red, purple, 14);
  letter_in_box(p, Typeface::sans_bold, {"N"}, {2, 3, 10, 12}, purple);
  letter_in_box(p, Typeface::sans_bold, {"A"}, {2, 15, 10, 24}, purple);
  letter_in_box(p, Typeface::sans_bold, {"V"}, {2, 27, 10, 36}, purple);
}

constexpr BitmapArt bitmaps[] = {
    {.resource = kNavFaceBitmap, .width = kNavFaceSize.width, .height = kNavFaceSize.height, .draw = draw_nav_face},
    {.resource = kCourseCardBitmap, .width = 256, .height = 256, .draw = draw_card},
    {.resource = kCourseBarBitmap, .width = 5, .height = 135, .draw = draw_course_bar},
    {.resource = kGlideSlopeBarBitmap, .width = 135, .height = 5, .draw = draw_glide_slope_bar},
    {.resource = kToIconBitmap, .width = 31, .height = 23, .draw = draw_blank_triangle},
    {.resource = icon_state_bitmap(kToIconBitmap, 1), .width = 31, .height = 23, .draw = draw_to_triangle},
    {.resource = kFromIconBitmap, .width = 31, .height = 23, .draw = draw_blank_triangle},
    {.resource = icon_state_bitmap(kFromIconBitmap, 1), .width = 31, .height = 23, .draw = draw_from_triangle},
    {.resource = kGsFlagBitmap, .width = 28, .height = 15, .draw = draw_gs_flag},
    {.resource = icon_state_bitmap(kGsFlagBitmap, 1), .width = 28, .height = 15, .draw = draw_gs_blank},
    {.resource = kBcLampBitmap, .width = 30, .height = 22, .draw = draw_lamp_lit},
    {.resource = icon_state_bitmap(kBcLampBitmap, 1), .width = 30, .height = 22, .draw = draw_lamp_dark},
    {.resource = kNavFlagBitmap, .width = 13, .height = 39, .draw = draw_nav_blank},
    {.resource = icon_state_bitmap(kNavFlagBitmap, 1), .width = 13, .height = 39, .draw = draw_nav_flag},
};

}  // namespace

// The generator finds it by this name (the gauge's target), hence extern.
extern const GaugeArt navigation_indicator_art{.bitmaps = bitmaps};

}  // namespace art
