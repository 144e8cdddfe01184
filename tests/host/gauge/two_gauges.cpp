// A module with two gauges, for gaugehost's panel tests: a knob and the
// instrument it sets, which a panel places side by side on one model.
//
//   TWIN_KNOB (gauge 1)     face (0x100) 64 x 64 grey; its whole face an
//                           event area sending 0x1007F (course up); an icon
//                           (0x400 yellow / 0x403 magenta) 4 x 4 at (30, 40)
//                           showing variable 0x84
//   TWIN_READOUT (gauge 2)  face (0x100) 64 x 64 grey; a needle (0x200)
//                           pivot (16, 16) turned by 0x2D in degrees; a
//                           readout string at (0, 50), 64 x 14, of 0x2D
//
// Its Linkage lists both headers, then the null that ends the list.
#include "two_gauges.h"

#include "gauge_frame.h"
#include "wsprintf.h"

extern GaugeHeader knob_header, readout_header;
extern StringElement twin_readout;

static double GAUGE_CALL readout_text(double course) {
  wsprintfA(twin_readout.text_buffer, "%d", static_cast<int>(course));
  return course;
}

static double GAUGE_CALL state_from_integer(ModuleVariable* variable) { return variable_s32(*variable); }

constinit IconElement knob_icon = {
    .header = {.kind = kIconElement, .resource_id = 0x400, .position = {30, 40}, .owner = &knob_header,
               .image_flags = 0x4003},
    .variable = {.variable_id = 0x84},
    .callback = state_from_integer,
    .state_count = 2,
};

constinit ElementHeader* knob_children[] = {&knob_icon.header, nullptr};

constinit StaticElement knob_face = {
    .header = {.kind = kStaticElement, .resource_id = 0x100, .owner = &knob_header, .child_list = knob_children,
               .image_flags = 0x4001},
};

constinit ElementHeader* knob_elements[2] = {&knob_face.header, nullptr};

constinit MouseArea knob_mouse_areas[] = {
    {.kind = kMouseRegion, .cursor = -1, .help_id = 0xB001},
    {.kind = kMouseEventArea, .x = 0, .y = 0, .width = 64, .height = 64, .cursor = 1, .mouse_flags = 0x20000000,
     .event_id = 0x1007F},
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constexpr GaugeWiring knob_wiring = {
    .header = &knob_header,
    .element_list = knob_elements,
    .mouse_list = knob_mouse_areas,
};

constinit GaugeHeader knob_header = gauge_header<knob_wiring>("TWIN_KNOB", 20);

constinit NeedleElement twin_needle = {
    .header = {.kind = kNeedleElement, .resource_id = 0x200, .position = {16, 16}, .offset = {1, 1},
               .owner = &readout_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x2D},
};

constinit StringElement twin_readout = {
    .header = {.kind = kStringElement, .resource_id = kNoResource, .position = {0, 50}, .owner = &readout_header},
    .variables = {{.variable_id = 0x2D}},
    .callback = readout_text,
    .width = 64,
    .height = 14,
    .text_colour = 0x00FFFFFF,
    .background_colour = 0x00400000,
    .font_face = "Arial",
    .font_weight = 400,
    .charset = 1,
    .text_format = 0x25,
    .char_count = 3,
};

constinit ElementHeader* readout_children[] = {&twin_needle.header, &twin_readout.header, nullptr};

constinit StaticElement readout_face = {
    .header = {.kind = kStaticElement, .resource_id = 0x100, .owner = &readout_header,
               .child_list = readout_children, .image_flags = 0x4001},
};

constinit ElementHeader* readout_elements[2] = {&readout_face.header, nullptr};

constinit MouseArea readout_mouse_areas[] = {
    {.kind = kMouseRegion, .cursor = -1, .help_id = 0xB002},
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constexpr GaugeWiring readout_wiring = {
    .header = &readout_header,
    .element_list = readout_elements,
    .mouse_list = readout_mouse_areas,
};

constinit GaugeHeader readout_header = gauge_header<readout_wiring>("TWIN_READOUT", 20);

constinit TwoGaugeLinkage TWO_GAUGES_LINKAGE = {
    .linkage = {.identifier = kModuleLinkageId, .module_init = &module_init, .module_deinit = &module_deinit,
                .gauges = {&knob_header, &readout_header}},
    .list_end = nullptr,
};
