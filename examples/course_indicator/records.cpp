// The records of the course indicator: the scale table the needle
// names, then the elements in the order of the tree, then the mouse list,
// header and linkage. Positions and areas are face pixels (200 x 200),
// origin at the top left, y downward.
#include <iterator>

#include "bitmaps.h"
#include "course_indicator.h"
#include "dial_scale.h"

namespace {

// Simulator variables.
constexpr uint32_t kCourseDeviation = 0x28;  // f64, -127 full left to 127 full right
constexpr uint32_t kToFrom = 0x2B;           // s32: 0 neither, 1 TO, 2 FROM
constexpr uint32_t kSelectedCourse = 0x2D;   // f64, degrees

// Simulator events the OBS knob's halves send.
constexpr uint32_t kCourseDown = 0x1007E;
constexpr uint32_t kCourseUp = 0x1007F;

constexpr int32_t kCourseDownCursor = 2;
constexpr int32_t kCourseUpCursor = 1;

// The OBS knob, centre (24, 176): each half is 18 x 36, from x 6 or 24.
constexpr MouseArea knob_half(int32_t x, int32_t cursor, uint32_t event_id) {
  return {
      .kind = kMouseEventArea,
      .x = x,
      .y = 158,
      .width = 18,
      .height = 36,
      .cursor = cursor,
      .mouse_flags = kMouseClickSendsEvent,
      .event_id = event_id,
  };
}

}  // namespace

// A point on each dot of the dial. Beyond full scale the needle holds at the
// outer dot.
constinit std::array<ScalePoint, std::size(kDeviationMarks)> deviation_scale =
    dial_scale(kDeviationDial, kDeviationMarks);

constinit StaticElement cdi_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = kFaceBitmap,
        .owner = &cdi_header,
        .child_list = cdi_face_children.data(),
        .image_flags = kImageBitmap,
    },
};

// Siblings that cover none of each other's pixels; the needle, last, lies
// over the dots.
constinit decltype(cdi_face_children) cdi_face_children = child_list(
    &course_readout.header,
    &to_from_flag.header,
    &deviation_needle.header,
    nullptr);

// Three white digits in the window below the dots, x 70 to 129, y 160 to 181.
constinit StringElement course_readout = {
    .header = {
        .kind = kStringElement,
        .resource_id = kNoResource,
        .position = {70, 160},
        .owner = &cdi_header,
        .image_flags = kImageText,
    },
    .variables = {{.variable_id = kSelectedCourse}},
    .callback = course_readout_text,
    .text_buffer = nullptr,  // the host's
    .width = 60,
    .height = 22,
    .text_colour = 0x00FFFFFF,        // white
    .background_colour = 0x00000000,  // black
    .font_face = "Arial",
    .font_weight = 700,  // bold
    .charset = 1,        // the default character set
    .text_format = kTextCentredLine,
    .char_count = 3,
};

// The flag window right of the needle's sweep, x 128 to 163, y 64 to 79.
constinit IconElement to_from_flag = {
    .header = {
        .kind = kIconElement,
        .resource_id = kFlagBitmap,
        .position = {128, 64},
        .owner = &cdi_header,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = kToFrom},
    .callback = to_from_flag_state,
    .icon_setting = 0.0,
    .state_count = 3,
};

constinit NeedleElement deviation_needle = {
    .header = {
        .kind = kNeedleElement,
        .resource_id = kNeedleBitmap,
        .position = dial_pivot(kDeviationDial),
        .offset = {0, 2},  // the pivot in the bitmap
        .owner = &cdi_header,
        .image_flags = kImageTurnedBitmap,
    },
    .variable = {.variable_id = kCourseDeviation},
    .callback = nullptr,  // the deviation is shown unchanged
    .reference_point = {125, 2},  // the tip; handed to the host as is
    .scale_table = deviation_scale.data(),
    .scale_count = deviation_scale.size(),
    .needle_setting = 1,  // handed to the host as is
};

constinit ElementHeader* cdi_elements[] = {&cdi_face.header, nullptr};

// The knob's left half turns the course down, its right half up; the host
// sends the event for a click.
constinit decltype(cdi_mouse_areas) cdi_mouse_areas = mouse_list(kFaceSize, {
    {.kind = kMouseRegion, .cursor = kNoCursor, .help_id = kNoHelpId},  // the whole gauge
    knob_half(6, kCourseDownCursor, kCourseDown),
    knob_half(24, kCourseUpCursor, kCourseUp),
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
});

constexpr GaugeWiring cdi_wiring = {
    .header = &cdi_header,
    .element_list = cdi_elements,
    .mouse_list = cdi_mouse_areas.data(),
};

constinit GaugeHeader cdi_header = gauge_header<cdi_wiring>(GAUGE_MODULE_NAME, 57);  // 57 mm; the name add_gauge gives the module

// Declared extern "C" in the header: exported under its plain name.
constinit ModuleLinkage Linkage = module_linkage(&cdi_header, ModuleRoutines::separate);
