// Art of the engine start panel: the face and the lever in its two throws.
// Coordinates are pixels of each bitmap, origin at its top left.
#include <cmath>
#include <numbers>

#include "art_registry.h"
#include "bitmaps.h"
#include "instrument_parts.h"
#include "lettering.h"

namespace art {
namespace {

constexpr Rgb panel{33, 33, 49};      // dark blue-grey
constexpr Rgb lettering{192, 192, 192};

// The START labels are 10 pixels tall: there the T's bar is thinner than a
// pixel row and would nowhere reach full colour at the label's right edge. A
// stroke this wide (pixels) round the letters lets them, like every other
// label, fill their box in full colour to within a pixel of each side.
constexpr double start_stroke = 0.4;

// The lever: a bat-handle toggle, a hex nut at the bottom centre that stays
// put when the lever is thrown, the shaft rising to a ball knob at the upper
// left (for 0x2000).
constexpr double nut_x = 40.0, nut_y = 70.0, knob_x = 16.0, knob_y = 17.0;

// --- the face (0x1000) ------------------------------------------------------
// The panel spans pixels x 10 to 319 and y 4 to 314: an ellipse so close to a
// circle (radii 155 and 155.5) that it reads as one.
constexpr double panel_cx = 165.0, panel_cy = 159.5, panel_rx = 155.0, panel_ry = 155.5;
constexpr double rim_width = 7.0;

void ellipse_path(cairo_t* cr, double inset) {
  cairo_save(cr);
  cairo_translate(cr, panel_cx, panel_cy);
  cairo_scale(cr, panel_rx - inset, panel_ry - inset);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
}

void screw_hole(Draft& p, double cx, double cy) {
  disc(p, cx + 0.4, cy + 0.4, 4.2, Rgb{64, 64, 84});  // lit lower lip
  disc(p, cx, cy, 3.6, Rgb{10, 10, 16});
  p.palette().add_ramp(Rgb{10, 10, 16}, Rgb{64, 64, 84}, 6);
}

void draw_panel_face(Draft& p) {
  cairo_t* cr = p.cr();
  const Rgb rim_light{136, 136, 166}, rim_dark{60, 60, 84};  // lighter than the panel all round
  cairo_new_path(cr);
  ellipse_path(cr, 0);
  cairo_pattern_t* pat = cairo_pattern_create_linear(panel_cx - 110, panel_cy - 110, panel_cx + 110, panel_cy + 110);
  add_colour_stop(pat, 0, rim_light);
  add_colour_stop(pat, 1, rim_dark);
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  // The rim falls toward the panel: a groove lit from the other side.
  cairo_new_path(cr);
  ellipse_path(cr, rim_width - 1.0);
  pat = cairo_pattern_create_linear(panel_cx - 110, panel_cy - 110, panel_cx + 110, panel_cy + 110);
  add_colour_stop(pat, 0, Rgb{20, 20, 30});
  add_colour_stop(pat, 1, Rgb{96, 96, 124});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  cairo_new_path(cr);
  ellipse_path(cr, rim_width);
  p.set_colour(panel);
  cairo_fill(cr);
  p.palette().add(panel);
  p.palette().add_ramp(rim_light, rim_dark, 20);
  p.palette().add_ramp(Rgb{20, 20, 30}, Rgb{96, 96, 124}, 10);
  p.palette().add_ramp(panel, lettering, 16);

  letter_in_box(p, Typeface::sans_bold, {"ENGINE"}, {128, 50, 197, 63}, lettering);
  letter_in_box(p, Typeface::sans_bold, {"START"}, {131, 72, 193, 85}, lettering);
  letter_in_box(p, Typeface::sans_bold, {"LEFT"}, {70, 113, 117, 126}, lettering);
  letter_in_box(p, Typeface::sans_bold, {"RIGHT"}, {195, 113, 251, 126}, lettering);
  letter_in_box(p, Typeface::narrow_bold, {"SHUT", "DOWN"}, {44, 135, 82, 160}, lettering, 6.0);
  letter_in_box(p, Typeface::narrow_bold, {"START"}, {104, 143, 145, 152}, lettering, 0.0, start_stroke);
  letter_in_box(p, Typeface::narrow_bold, {"SHUT", "DOWN"}, {171, 135, 209, 160}, lettering, 6.0);
  letter_in_box(p, Typeface::narrow_bold, {"START"}, {237, 143, 278, 152}, lettering, 0.0, start_stroke);

  // The divider between the groups, x 158 to 162, y 103 to 164: a raised
  // strip, its left edge catching the light.
  p.fill_box({158, 103, 158, 164}, Rgb{150, 150, 166});
  p.fill_box({159, 103, 161, 164}, lettering);
  p.fill_box({162, 103, 162, 164}, Rgb{92, 92, 112});
  p.palette().add(Rgb{150, 150, 166});
  p.palette().add(Rgb{92, 92, 112});

  screw_hole(p, 54.5, 175.5);
  screw_hole(p, 261.5, 175.5);

  // The mounting bezel under each lever's nut (the icons stand at (67, 174)
  // and (177, 174)).
  for (double cx : {67.0 + nut_x, 177.0 + nut_x}) {
    const double cy = 174.0 + nut_y;
    disc(p, cx + 1.0, cy + 1.5, 23.0, Rgb{18, 18, 28});
    lit_ring(p, cx, cy, 22.0, 15.0, Rgb{150, 150, 170}, Rgb{40, 40, 56});
    disc(p, cx, cy, 15.0, Rgb{22, 22, 32});
  }
}

// --- the lever (0x2000, mirrored for 0x2003) ------------------------------------

void draw_lever_thrown_left(Draft& p) {
  cairo_t* cr = p.cr();
  const Rgb metal_light{236, 236, 232}, metal_mid{150, 150, 156}, metal_dark{58, 58, 64};
  auto stops = [](cairo_pattern_t* pat, std::initializer_list<std::pair<double, Rgb>> list) {
    for (const auto& [at, c] : list)
      add_colour_stop(pat, at, c);
  };

  // Hex nut with a shadowed collar.
  disc(p, nut_x, nut_y, 17.0, Rgb{40, 40, 46});
  cairo_new_path(cr);
  for (int i = 0; i < 6; ++i) {
    double a = (i * 60.0 + 30.0) * std::numbers::pi / 180.0;
    cairo_line_to(cr, nut_x + 15.5 * std::cos(a), nut_y + 15.5 * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* pat = cairo_pattern_create_linear(nut_x - 12, nut_y - 12, nut_x + 12, nut_y + 12);
  stops(pat, {{0, metal_light}, {0.55, metal_mid}, {1, metal_dark}});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);
  disc(p, nut_x, nut_y, 8.5, Rgb{74, 74, 80});

  // The shaft, tapering from the nut to the knob, lit along its upper edge.
  const double dx = knob_x - nut_x, dy = knob_y - nut_y, length = std::hypot(dx, dy);
  const double nx = -dy / length, ny = dx / length;
  cairo_new_path(cr);
  cairo_move_to(cr, nut_x + nx * 5.0, nut_y + ny * 5.0);
  cairo_line_to(cr, knob_x + nx * 3.2, knob_y + ny * 3.2);
  cairo_line_to(cr, knob_x - nx * 3.2, knob_y - ny * 3.2);
  cairo_line_to(cr, nut_x - nx * 5.0, nut_y - ny * 5.0);
  cairo_close_path(cr);
  pat = cairo_pattern_create_linear(nut_x - nx * 5, nut_y - ny * 5, nut_x + nx * 5, nut_y + ny * 5);
  stops(pat, {{0, metal_light}, {0.45, metal_mid}, {1, metal_dark}});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);

  // Ball knob with a highlight toward the upper left.
  cairo_new_path(cr);
  cairo_arc(cr, knob_x, knob_y, 12.5, 0, 2 * std::numbers::pi);
  pat = cairo_pattern_create_radial(knob_x - 4, knob_y - 4, 1.0, knob_x, knob_y, 12.5);
  stops(pat, {{0, Rgb{250, 250, 246}}, {0.35, Rgb{190, 190, 194}}, {0.85, metal_dark}, {1, Rgb{44, 44, 50}}});
  cairo_set_source(cr, pat);
  cairo_fill(cr);
  cairo_pattern_destroy(pat);

  p.palette().add_ramp(metal_light, metal_mid, 12);
  p.palette().add_ramp(metal_mid, metal_dark, 12);
  p.palette().add_ramp(Rgb{250, 250, 246}, Rgb{190, 190, 194}, 6);
  p.palette().add_ramp(metal_dark, Rgb{40, 40, 46}, 4);
}

void draw_lever_thrown_right(Draft& p) {
  draw_lever_thrown_left(p);
  p.mirror_left_right();
}

constexpr BitmapArt bitmaps[] = {
    {.resource = kPanelFaceBitmap, .width = kPanelFaceSize.width, .height = kPanelFaceSize.height, .draw = draw_panel_face},
    {.resource = kLeverBitmap, .width = 80, .height = 88, .draw = draw_lever_thrown_left},
    {.resource = icon_state_bitmap(kLeverBitmap, 1), .width = 80, .height = 88, .draw = draw_lever_thrown_right},
};

}  // namespace

// The generator finds it by this name (the gauge's target), hence extern.
extern const GaugeArt engine_start_panel_art{.bitmaps = bitmaps};

}  // namespace art
