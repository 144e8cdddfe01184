// The records of ZEPT_NAVDIAL in tree order: the gauge header and Linkage
// first, then the lists the header names (mouse areas, failures), then the
// element tree, parent first. GCC lays a file's variables out last first, so
// .data holds the element tree first and Linkage last: the module's layout.
// Moving a record moves bytes in the module.
#include <iterator>

#include "bitmaps.h"
#include "navigation_indicator.h"

// --- The gauge header ------------------------------------------------
// The header and Linkage, and the four module-level variables that the frame
// refreshes after the element tree, in their order.
constinit ModuleVariable nav_module_variables[] = {
    {.variable_id = 0x2C},  // glide-slope signal, f64
    {.variable_id = 0x2B},  // to/from code, s32
    {.variable_id = 0x2A},  // nav status bits
    {.variable_id = 0x2E},  // nav flag bits
};
constinit ModuleVariable& gs_signal_var = nav_module_variables[0];
constinit ModuleVariable& to_from_var = nav_module_variables[1];
constinit ModuleVariable& nav_status_var = nav_module_variables[2];
constinit ModuleVariable& nav_flags_var = nav_module_variables[3];

constinit ElementHeader* nav_elements[2] = {&nav_face.header, nullptr};

constexpr GaugeWiring nav_wiring = {
    .header = &nav_header,
    .element_list = nav_elements,
    .mouse_list = nav_mouse_areas.data(),
    .module_variables = nav_module_variables,
    .module_variable_count = std::size(nav_module_variables),
};

constinit GaugeHeader nav_header = gauge_header<nav_wiring>(GAUGE_MODULE_NAME, 57);  // 57 mm

// Declared extern "C" in the header; module_init and module_deinit are one
// and the same empty routine.
constinit ModuleLinkage Linkage = module_linkage(&nav_header, ModuleRoutines::shared);

// --- The mouse list --------------------------------------------------
// The whole gauge, and inside it the two halves of the
// course knob at the lower left, side by side (they adjoin at x = 30). Each
// half calls its handler, which sends the knob's event; neither names an
// event of its own.
constinit decltype(nav_mouse_areas) nav_mouse_areas = mouse_list(kNavFaceSize, {
    // The whole gauge: width and height 0 take the face's size from the host.
    {.kind = kMouseRegion, .x = 0, .y = 0, .width = 0, .height = 0, .cursor = kNoCursor, .help_id = kNoHelpId},
    // Left half of the knob.
    {.kind = kMouseRegion, .x = 10, .y = 240, .width = 20, .height = 40, .cursor = 2,
     .mouse_flags = kMouseClickCallsHandler, .handler = &course_knob_left},
    kMouseEndOfRegionEntry,
    // Right half of the knob.
    {.kind = kMouseRegion, .x = 30, .y = 240, .width = 20, .height = 40, .cursor = 1,
     .mouse_flags = kMouseClickCallsHandler, .handler = &course_knob_right},
    kMouseEndOfRegionEntry,
    kMouseEndOfRegionEntry,  // closes the whole gauge
    kMouseEndOfListEntry,
});

// --- The failure list ------------------------------------------------
// The failure list every element of the gauge names: (key, action) pairs
// handed to the host as they are, ended by an all-zero entry.
constinit FailureEntry nav_failures[] = {
    {.key = 1, .action = 2},
    {.key = 10, .action = 1},
    {.key = 0, .action = 0},  // end of list
};

// --- The element tree ------------------------------------------------
// The element tree of the navigation indicator, parent first. The face
// carries the readout and the card; below the card the annunciators and the
// two bars follow in a chain, each drawn over the one before it.
//
// Positions are face pixels (302 x 302, origin top left); offsets are pixels
// of the element's own bitmap. Every element names `nav_failures`.
// Child lists, each null-terminated.
constinit ElementHeader* nav_face_children[] = {&course_readout.header, &course_card.header, nullptr};
constinit ElementHeader* course_card_children[] = {&nav_flag_icon.header, nullptr};
constinit ElementHeader* nav_flag_icon_children[] = {&bc_lamp_icon.header, nullptr};
constinit ElementHeader* bc_lamp_icon_children[] = {&gs_flag_icon.header, nullptr};
constinit ElementHeader* gs_flag_icon_children[] = {&from_icon.header, nullptr};
constinit ElementHeader* from_icon_children[] = {&to_icon.header, nullptr};
constinit ElementHeader* to_icon_children[] = {&course_bar.header, nullptr};
constinit ElementHeader* course_bar_children[] = {&glide_slope_bar.header, nullptr};

// The dial with its dots, index triangles, labels and knob.
constinit StaticElement nav_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = kNavFaceBitmap,
        .position = {0, 0},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = nav_face_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
};

// Three green digits in a 60 x 23 box just below the top index.
constinit StringElement course_readout = {
    .header = {
        .kind = kStringElement,
        .resource_id = kNoResource,
        .position = {120, 68},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = nullptr,
        .failure_list = nav_failures,
        .image_flags = kImageText,
    },
    .variables = {{.variable_id = 0x2D}, {.variable_id = 0}, {.variable_id = 0}},  // selected course, degrees
    .callback = &course_readout_text,
    .text_buffer = nullptr,  // the host's
    .width = 60,
    .height = 23,
    .text_colour = 0x0000FF00,        // green
    .background_colour = 0x00000000,  // black
    .third_colour = 0x005C5C5C,       // grey
    .font_face = "Arial",
    .font_weight = 400,  // normal
    .charset = 1,        // default character set
    .text_format = kTextCentredLine,
    .char_count = 3,
};

// The compass card, 256 x 256, turned about its centre at the face's centre.
constinit NeedleElement course_card = {
    .header = {
        .kind = kNeedleElement,
        .resource_id = kCourseCardBitmap,
        .position = {151, 151},
        .offset = {128, 128},
        .owner = &nav_header,
        .child_list = course_card_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0x2D},  // selected course, degrees
    .callback = &card_rotation,
    .reference_point = {150, 52},
    .scale_table = nullptr,  // the callback's result is the turn in degrees
    .scale_count = 0,
    .needle_setting = 1,
};

// The five annunciators: their own variable names nothing; the callback
// alone decides the state from the module-level variables.
constinit IconElement nav_flag_icon = {
    .header = {
        .kind = kIconElement,
        .resource_id = kNavFlagBitmap,
        .position = {155, 100},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = nav_flag_icon_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0},
    .callback = &nav_flag_state,
    .icon_setting = 1.0,
    .state_count = 2,
};

constinit IconElement bc_lamp_icon = {
    .header = {
        .kind = kIconElement,
        .resource_id = kBcLampBitmap,
        .position = {90, 170},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = bc_lamp_icon_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0},
    .callback = &bc_lamp_state,
    .icon_setting = 1.0,
    .state_count = 2,
};

constinit IconElement gs_flag_icon = {
    .header = {
        .kind = kIconElement,
        .resource_id = kGsFlagBitmap,
        .position = {90, 125},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = gs_flag_icon_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0},
    .callback = &gs_flag_state,
    .icon_setting = 1.0,
    .state_count = 2,
};

constinit IconElement from_icon = {
    .header = {
        .kind = kIconElement,
        .resource_id = kFromIconBitmap,
        .position = {175, 180},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = from_icon_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0},
    .callback = &from_icon_state,
    .icon_setting = 1.0,
    .state_count = 2,
};

constinit IconElement to_icon = {
    .header = {
        .kind = kIconElement,
        .resource_id = kToIconBitmap,
        .position = {175, 100},
        .offset = {0, 0},
        .owner = &nav_header,
        .child_list = to_icon_children,
        .failure_list = nav_failures,
        .image_flags = kImageBitmap,
    },
    .variable = {.variable_id = 0},
    .callback = &to_icon_state,
    .icon_setting = 1.0,
    .state_count = 2,
};

// The course deviation bar, 5 x 135, moved sideways over the row of dots.
constinit SliderElement course_bar = {
    .header = {
        .kind = kSliderElement,
        .resource_id = kCourseBarBitmap,
        .position = {147, 85},
        .offset = {10, 10},
        .owner = &nav_header,
        .child_list = course_bar_children,
        .failure_list = nav_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .x_axis = {.variable = {.variable_id = 0x28}, .callback = nullptr, .scale = 0.5},  // course deviation
    .y_axis = {.variable = {.variable_id = 0}, .callback = nullptr, .scale = 0.0},
};

// The glide-slope bar, 135 x 5, moved up and down over the column of dots.
constinit SliderElement glide_slope_bar = {
    .header = {
        .kind = kSliderElement,
        .resource_id = kGlideSlopeBarBitmap,
        .position = {85, 148},
        .offset = {10, 10},
        .owner = &nav_header,
        .child_list = nullptr,
        .failure_list = nav_failures,
        .image_flags = kImageTurnedBitmap,
    },
    .x_axis = {.variable = {.variable_id = 0}, .callback = nullptr, .scale = 0.0},
    .y_axis = {.variable = {.variable_id = 0x29}, .callback = nullptr, .scale = 0.5},  // glide-slope deviation
};
