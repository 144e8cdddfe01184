// Records a gauge's author might get wrong though the host would draw them,
// one per MISTAKEN_* case: each must stop the compile with the mistake's
// name at the line of its record here, as it stops the build of the gauge's
// folder. The face is 200 x 200; the needle turns about (100, 100).
#include "dial_scale.h"
#include "record_lists.h"
#include "scale_table.h"

constexpr FaceSize kFace = {200, 200};
constexpr MouseArea kWholeGauge{.kind = kMouseRegion, .cursor = kNoCursor};

constexpr MouseArea knob(int32_t x, int32_t width) {
  return {.kind = kMouseEventArea, .x = x, .y = 158, .width = width, .height = 36, .cursor = 1, .event_id = 0x1007F};
}

constexpr Dial kDial = {.pivot = {100, 100}, .radius = 80.0};
constexpr std::array<ScalePoint, 3> scale(ScalePoint a, ScalePoint b, ScalePoint c) { return {a, b, c}; }

#if defined(MISTAKEN_AREA_PAST_THE_FACE)
// x 190 to 207.
constinit auto knob_areas =
    mouse_list(kFace, {kWholeGauge, knob(190, 18), kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(MISTAKEN_AREA_OFF_THE_FACE)
constinit auto knob_areas =
    mouse_list(kFace, {kWholeGauge, knob(200, 18), kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(MISTAKEN_AREA_OF_NO_SIZE)
constinit auto knob_areas = mouse_list(kFace, {kWholeGauge, knob(20, 0), kMouseEndOfRegionEntry, kMouseEndOfListEntry});
#elif defined(MISTAKEN_NEEDLE_TURNING_BACK)
// 36 degrees a mark, and then back 36.
constexpr DialMark kMarks[] = {{0, 0}, {1, 36}, {2, 72}, {3, 36}};
constinit auto altitude_scale = dial_scale(kDial, kMarks);
#elif defined(MISTAKEN_VALUES_TURNING_BACK)
constinit auto flow_scale = scale_table(kDial.pivot, scale({100, 20, 0.0}, {180, 100, 10.0}, {100, 180, 5.0}));
#elif defined(MISTAKEN_REPEATED_VALUE)
constinit auto flow_scale = scale_table(kDial.pivot, scale({100, 20, 0.0}, {180, 100, 10.0}, {100, 180, 10.0}));
#elif defined(MISTAKEN_MARK_ON_THE_PIVOT)
constinit auto flow_scale = scale_table(kDial.pivot, scale({100, 20, 0.0}, {100, 100, 10.0}, {100, 180, 20.0}));
#elif defined(MISTAKEN_MARKS_HALF_A_TURN_APART)
constexpr DialMark kMarks[] = {{0, 0}, {1, 180}};
constinit auto altitude_scale = dial_scale(kDial, kMarks);
#endif
