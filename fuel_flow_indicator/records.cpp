// The records of the dual fuel flow indicator: the scale tables and failure
// list that the elements name, then the element chain in the order of the
// tree, then the mouse list, header and linkage. Positions and table points
// are face pixels (302 x 302), origin at the top left, y downward.
#include <array>
#include <iterator>

#include "bitmaps.h"
#include "dial.h"
#include "fuel_flow_indicator.h"

namespace {

// Simulator variables, fuel flow in gallons per hour.
constexpr uint32_t kFrontEngineFuelFlow = 0x89;
constexpr uint32_t kRearEngineFuelFlow = 0xAC;

// Both needles turn about the bitmap's left-end point.
constexpr FacePoint kNeedlePivotInBitmap = {0, 6};
constexpr FacePoint kNeedleReferencePoint = {77, 8};  // handed to the host as is
constexpr int32_t kNeedleSetting = 6;                 // handed to the host as is

// The end stop: far beyond the scale, its point just past the 22 tick, so
// that any larger flow holds the needle at the top tick.
constexpr double kEndStop = 66000.0;

constexpr uint32_t kGaugeHelpId = 0xA031;

enum class Values { rising, descending };

// A needle's scale table: the tick ends in the table's order of values,
// with the end stop after the top tick.
template <size_t N>
constexpr std::array<ScalePoint, N + 1> table_with_end_stop(const TickEnd (&ticks)[N], DialPivot stop, Values order) {
  std::array<ScalePoint, N + 1> table{};
  for (size_t i = 0; i < N; ++i) {
    const TickEnd& tick = order == Values::rising ? ticks[i] : ticks[N - 1 - i];
    table[order == Values::rising ? i : i + 1] = {.x = tick.x, .y = tick.y, .value = tick.value};
  }
  table[order == Values::rising ? N : 0] = {.x = stop.x, .y = stop.y, .value = kEndStop};
  return table;
}

}  // namespace

// The needles' tables from the dials' tick ends (dial.h), the end stop last
// in the order of the values: the front's values rise, clockwise on the
// screen about its pivot; the rear's descend from the end stop at the top
// down to 0 at the lower right.
constinit std::array<ScalePoint, std::size(kFrontTickEnds) + 1> front_scale =
    scale_table(kFrontPivot, table_with_end_stop(kFrontTickEnds, kFrontEndStop, Values::rising));
constinit std::array<ScalePoint, std::size(kRearTickEnds) + 1> rear_scale =
    scale_table(kRearPivot, table_with_end_stop(kRearTickEnds, kRearEndStop, Values::descending));

// Key and action are the host's numbers, handed over as they are.
constinit FailureEntry fuel_flow_failures[] = {
    {.key = 1, .action = 2},
    {},
};

constinit StaticElement fuel_flow_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = kFuelFlowFaceBitmap,
        .owner = &fuel_flow_header,
        .child_list = fuel_flow_face_children,
        .failure_list = fuel_flow_failures,
        .image_flags = kImageLayeredFace,
    },
};

constinit ElementHeader* fuel_flow_face_children[] = {&rear_needle.header, nullptr};

// Pivot right of the face's middle, inside the centre cover's oval.
constinit NeedleElement rear_needle = {
    .header = {
        .kind = kNeedleElement,
        .resource_id = kFuelFlowNeedleBitmap,
        .position = {kRearPivot.x, kRearPivot.y},
        .offset = kNeedlePivotInBitmap,
        .owner = &fuel_flow_header,
        .child_list = rear_needle_children,
        .failure_list = fuel_flow_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kRearEngineFuelFlow},
    .callback = nullptr,  // the flow is shown unchanged
    .reference_point = kNeedleReferencePoint,
    .scale_table = rear_scale.data(),
    .scale_count = std::size(rear_scale),
    .needle_setting = kNeedleSetting,
};

constinit ElementHeader* rear_needle_children[] = {&front_needle.header, nullptr};

// Pivot left of the face's middle, 34 pixels from the rear needle's.
constinit NeedleElement front_needle = {
    .header = {
        .kind = kNeedleElement,
        .resource_id = kFuelFlowNeedleBitmap,
        .position = {kFrontPivot.x, kFrontPivot.y},
        .offset = kNeedlePivotInBitmap,
        .owner = &fuel_flow_header,
        .child_list = front_needle_children,
        .failure_list = fuel_flow_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kFrontEngineFuelFlow},
    .callback = nullptr,  // the flow is shown unchanged
    .reference_point = kNeedleReferencePoint,
    .scale_table = front_scale.data(),
    .scale_count = std::size(front_scale),
    .needle_setting = kNeedleSetting,
};

constinit ElementHeader* front_needle_children[] = {&centre_cover.header, nullptr};

// Last in the chain, so drawn over the inner ends of both needles: it repeats
// the face's band and oval over x 103 to 191, y 24 to 280.
constinit StaticElement centre_cover = {
    .header = {
        .kind = kStaticElement,
        .resource_id = kCentreCoverBitmap,
        .position = {103, 24},
        .owner = &fuel_flow_header,
        .image_flags = kImageLayeredCover,
    },
};

constinit ElementHeader* fuel_flow_elements[] = {&fuel_flow_face.header, nullptr};

// No event areas and no handlers: the gauge sends no events.
constinit decltype(fuel_flow_mouse_areas) fuel_flow_mouse_areas = mouse_list(kFuelFlowFaceSize, {
    {.kind = kMouseRegion, .cursor = kNoCursor, .help_id = kGaugeHelpId},  // the whole gauge
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
});

constexpr GaugeWiring fuel_flow_wiring = {
    .header = &fuel_flow_header,
    .element_list = fuel_flow_elements,
    .mouse_list = fuel_flow_mouse_areas.data(),
};

constinit GaugeHeader fuel_flow_header = gauge_header<fuel_flow_wiring>(GAUGE_MODULE_NAME, 100);

// Declared extern "C" in the header: exported under its plain name.
constinit ModuleLinkage Linkage = module_linkage(&fuel_flow_header, ModuleRoutines::separate);
