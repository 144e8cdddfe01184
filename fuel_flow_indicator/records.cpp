// The records of the dual fuel flow indicator: the scale tables and failure
// list that the elements name, then the element chain in the order of the
// tree, then the mouse list, header and linkage. Positions and table points
// are face pixels (302 x 302), origin at the top left, y downward.
#include <iterator>

#include "bitmaps.h"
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

}  // namespace

// Left-hand dial "F", clockwise on the screen about the pivot (132, 152):
// 0 at the lower left, 15 level on the left, 22 at the top.
constinit ScalePoint front_scale[] = {
    {.x = 85, .y = 235, .value = 0.0},
    {.x = 75, .y = 227, .value = 5.0},
    {.x = 57, .y = 204, .value = 10.0},
    {.x = 44, .y = 150, .value = 15.0},
    {.x = 73, .y = 84, .value = 20.0},
    {.x = 86, .y = 73, .value = 22.0},
    {.x = 87, .y = 73, .value = kEndStop},
};

// Right-hand dial "R", the front table mirrored about x 149, clockwise on the
// screen about the pivot (166, 152): from the end stop at the top down to 0
// at the lower right, so the values descend.
constinit ScalePoint rear_scale[] = {
    {.x = 208, .y = 73, .value = kEndStop},
    {.x = 211, .y = 75, .value = 22.0},
    {.x = 225, .y = 86, .value = 20.0},
    {.x = 254, .y = 151, .value = 15.0},
    {.x = 240, .y = 206, .value = 10.0},
    {.x = 222, .y = 229, .value = 5.0},
    {.x = 213, .y = 235, .value = 0.0},
};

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
        .position = {166, 152},
        .offset = kNeedlePivotInBitmap,
        .owner = &fuel_flow_header,
        .child_list = rear_needle_children,
        .failure_list = fuel_flow_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kRearEngineFuelFlow},
    .callback = nullptr,  // the flow is shown unchanged
    .reference_point = kNeedleReferencePoint,
    .scale_table = rear_scale,
    .scale_count = std::size(rear_scale),
    .needle_setting = kNeedleSetting,
};

constinit ElementHeader* rear_needle_children[] = {&front_needle.header, nullptr};

// Pivot left of the face's middle, 34 pixels from the rear needle's.
constinit NeedleElement front_needle = {
    .header = {
        .kind = kNeedleElement,
        .resource_id = kFuelFlowNeedleBitmap,
        .position = {132, 152},
        .offset = kNeedlePivotInBitmap,
        .owner = &fuel_flow_header,
        .child_list = front_needle_children,
        .failure_list = fuel_flow_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kFrontEngineFuelFlow},
    .callback = nullptr,  // the flow is shown unchanged
    .reference_point = kNeedleReferencePoint,
    .scale_table = front_scale,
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
constinit MouseArea fuel_flow_mouse_areas[] = {
    {.kind = kMouseRegion, .cursor = kNoCursor, .help_id = kGaugeHelpId},  // the whole gauge
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constexpr GaugeWiring fuel_flow_wiring = {
    .header = &fuel_flow_header,
    .element_list = fuel_flow_elements,
    .mouse_list = fuel_flow_mouse_areas,
};

constinit GaugeHeader fuel_flow_header = gauge_header<fuel_flow_wiring>("ZEPT_GPHDUAL", 100);

// Declared extern "C" in the header: exported under its plain name.
constinit ModuleLinkage Linkage = module_linkage(&fuel_flow_header, ModuleRoutines::separate);
