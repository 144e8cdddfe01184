// Art of the painted VOR: the face and the needle painted in an image
// editor, PNG files in this folder, and the flag window in its three states
// drawn in code. Coordinates are pixels of each bitmap, origin at its top
// left. In a painted file pure black and what is transparent show through.
#include "art_registry.h"
#include "bitmaps.h"
#include "lettering.h"

namespace art {
namespace {

constexpr Rgb white{255, 255, 255};

// --- the flag window: OFF, TO, FR ------------------------------------------------
constexpr Rgb flag_red{214, 32, 28};

void draw_flag(Draft& p, Rgb background, const char* letters, Rgb ink) {
  p.fill_box({0, 0, 35, 15}, Rgb{70, 70, 76});  // the window's frame
  p.fill_box({1, 1, 34, 14}, background);
  p.palette().add(Rgb{70, 70, 76});
  p.palette().add(background);
  p.palette().add_ramp(background, ink, 12);
  letter_in_box(p, Typeface::sans_bold, {letters}, {9, 4, 26, 11}, ink);
}

void draw_flag_off(Draft& p) { draw_flag(p, flag_red, "OFF", white); }
void draw_flag_to(Draft& p) { draw_flag(p, Rgb{24, 24, 28}, "TO", white); }
void draw_flag_from(Draft& p) { draw_flag(p, Rgb{24, 24, 28}, "FR", white); }

constexpr BitmapArt bitmaps[] = {
    // Painted: face.png, the face's size (bitmaps.h), the dots at the dial's points (dial.h),
    // the readout window x 70 to 129, y 160 to 181, the knob about (24, 176).
    {.resource = kFaceBitmap, .width = kFaceSize.width, .height = kFaceSize.height, .draw = nullptr, .painted = "face.png"},
    {.resource = icon_state_bitmap(kFlagBitmap, 0), .width = 36, .height = 16, .draw = draw_flag_off},
    {.resource = icon_state_bitmap(kFlagBitmap, 1), .width = 36, .height = 16, .draw = draw_flag_to},
    {.resource = icon_state_bitmap(kFlagBitmap, 2), .width = 36, .height = 16, .draw = draw_flag_from},
    // Painted: needle.png, pointing right from its pivot at (0, 2) on a
    // transparent ground.
    {.resource = kNeedleBitmap, .width = 126, .height = 5, .draw = nullptr, .painted = "needle.png"},
};

}  // namespace

// The generator finds it by this name (the gauge's target), hence extern.
extern const GaugeArt painted_vor_art{.bitmaps = bitmaps};

}  // namespace art
