// Art of the painted VOR: the face and the needle painted in an image
// editor, PNG files in this folder, and the flag window in its three states
// drawn in code (the course indicator's flag_window_art.h). Coordinates are
// pixels of each bitmap, origin at its top left. In a painted file pure
// black and what is transparent show through.
#include "art_registry.h"
#include "bitmaps.h"
#include "flag_window_art.h"

namespace art {
namespace {

constexpr BitmapArt bitmaps[] = {
    // Painted: face.png, the face's size (bitmaps.h), the dots at the dial's points (dial.h),
    // the readout window x 70 to 129, y 160 to 181, the knob about (24, 176).
    {.resource = kFaceBitmap, .width = kFaceSize.width, .height = kFaceSize.height, .draw = nullptr, .painted = "face.png"},
    {.resource = icon_state_bitmap(kFlagBitmap, 0), .width = 36, .height = 16, .draw = flag_window::draw_off},
    {.resource = icon_state_bitmap(kFlagBitmap, 1), .width = 36, .height = 16, .draw = flag_window::draw_to},
    {.resource = icon_state_bitmap(kFlagBitmap, 2), .width = 36, .height = 16, .draw = flag_window::draw_from},
    // Painted: needle.png, pointing right from its pivot at (0, 2) on a
    // transparent ground.
    {.resource = kNeedleBitmap, .width = 126, .height = 5, .draw = nullptr, .painted = "needle.png"},
};

}  // namespace

// The generator finds it by this name (the gauge's target), hence extern.
extern const GaugeArt painted_vor_art{.bitmaps = bitmaps};

}  // namespace art
