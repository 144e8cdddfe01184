// The mouse list: the whole gauge, and inside it the two halves of the
// course knob at the lower left, side by side (they adjoin at x = 30). Each
// half calls its handler, which sends the knob's event; neither names an
// event of its own.
#include "navigation_indicator.h"

namespace {

constexpr int32_t kNoCursor = -1;
constexpr uint32_t kKnobMouseFlags = 0x20200000;  // handed to the host as is

}  // namespace

constinit MouseArea nav_mouse_areas[] = {
    // The whole gauge: width and height 0 take the face's size from the host.
    {.kind = kMouseRegion, .x = 0, .y = 0, .width = 0, .height = 0, .cursor = kNoCursor},
    // Left half of the knob.
    {.kind = kMouseRegion, .x = 10, .y = 240, .width = 20, .height = 40, .cursor = 2,
     .mouse_flags = kKnobMouseFlags, .handler = &course_knob_left},
    kMouseEndOfRegionEntry,
    // Right half of the knob.
    {.kind = kMouseRegion, .x = 30, .y = 240, .width = 20, .height = 40, .cursor = 1,
     .mouse_flags = kKnobMouseFlags, .handler = &course_knob_right},
    kMouseEndOfRegionEntry,
    kMouseEndOfRegionEntry,  // closes the whole gauge
    kMouseEndOfListEntry,
};
