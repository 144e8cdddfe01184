// The records of the engine start panel, in the order of its tree, then its
// mouse list, header and linkage. Positions and areas are face pixels
// (327 x 317), origin at the top left, y downward.
#include "bitmaps.h"
#include "engine_start_panel.h"

namespace {

// Simulator variables, each a 32-bit integer: 1 START, 0 SHUT DOWN.
constexpr uint32_t kLeftEngineSwitch = 0x84;
constexpr uint32_t kRightEngineSwitch = 0xA7;

// Simulator events the host sends for the label areas.
constexpr uint32_t kLeftEngineShutDown = 0x10187;
constexpr uint32_t kLeftEngineStart = 0x10188;
constexpr uint32_t kRightEngineShutDown = 0x1018D;
constexpr uint32_t kRightEngineStart = 0x1018E;

constexpr int32_t kLabelCursor = 5;
constexpr uint32_t kGaugeHelpId = 0xA41F;

// Each label area is 60 x 90 from y 130: the label and, below it, the upper
// part of its lever.
constexpr int32_t kLabelTop = 130;
constexpr int32_t kLabelWidth = 60;
constexpr int32_t kLabelHeight = 90;

constexpr MouseArea label_area(int32_t x, uint32_t event_id) {
  return {
      .kind = kMouseEventArea,
      .x = x,
      .y = kLabelTop,
      .width = kLabelWidth,
      .height = kLabelHeight,
      .cursor = kLabelCursor,
      .mouse_flags = kMouseClickSendsEvent,
      .event_id = event_id,
  };
}

}  // namespace

constinit StaticElement start_panel_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = kPanelFaceBitmap,
        .owner = &start_panel_header,
        .child_list = start_panel_face_children,
        .image_flags = kImageBitmap,
    },
};

constinit ElementHeader* start_panel_face_children[] = {
    &right_switch.header,
    &left_switch.header,
    nullptr,
};

// Under the RIGHT group's labels, x 177 to 256, y 174 to 261.
constinit IconElement right_switch = {
    .header = {
        .kind = kIconElement,
        .resource_id = kLeverBitmap,
        .position = {177, 174},
        .owner = &start_panel_header,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kRightEngineSwitch},
    .callback = switch_state,
    .icon_setting = 0.0,
    .state_count = 2,
};

// Under the LEFT group's labels, x 67 to 146, y 174 to 261.
constinit IconElement left_switch = {
    .header = {
        .kind = kIconElement,
        .resource_id = kLeverBitmap,
        .position = {67, 174},
        .owner = &start_panel_header,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kLeftEngineSwitch},
    .callback = switch_state,
    .icon_setting = 0.0,
    .state_count = 2,
};

constinit ElementHeader* start_panel_elements[] = {&start_panel_face.header, nullptr};

// In each group SHUT DOWN lies on the left and START on the right, the sides
// toward which the lever's two pictures are thrown.
constinit decltype(start_panel_mouse_areas) start_panel_mouse_areas = mouse_list(kPanelFaceSize, {
    {.kind = kMouseRegion, .cursor = kNoCursor, .help_id = kGaugeHelpId},  // the whole gauge
    label_area(30, kLeftEngineShutDown),
    label_area(95, kLeftEngineStart),
    label_area(162, kRightEngineShutDown),
    label_area(228, kRightEngineStart),
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
});

constexpr GaugeWiring start_panel_wiring = {
    .header = &start_panel_header,
    .element_list = start_panel_elements,
    .mouse_list = start_panel_mouse_areas.data(),
};

constinit GaugeHeader start_panel_header = gauge_header<start_panel_wiring>(GAUGE_MODULE_NAME, 159);

// Declared extern "C" in the header: exported under its plain name.
constinit ModuleLinkage Linkage = module_linkage(&start_panel_header, ModuleRoutines::separate);
