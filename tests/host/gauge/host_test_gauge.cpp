// The gauge gaugehost's tests drive: one element of every kind on a 64 x 64
// grey face, nested mouse regions and event areas. Built once as it is and
// once per broken variant, each variant chosen by a BROKEN_* definition that
// spoils one record the way a hostile module would, or a MISTAKEN_* one
// that makes a mistake an author might, which the host would draw.
//
//   face (0x100) 64 x 64 grey
//   ├ plain_needle (0x200) pivot (16, 16), variable 0x2D, no table: degrees
//   ├ table_needle (0x201) pivot (48, 16), variable 0x89, table: 0 right,
//   │                      10 up, 20 left of the pivot
//   ├ slider (0x300) 3 x 3 blue at (8, 40), x by variable 0x28, scale 2
//   ├ icon (0x400 yellow / 0x403 magenta) 4 x 4 at (30, 40), variable 0x84
//   │ └ marker (0x500) 2 x 2 white at (31, 41)
//   └ readout: string at (0, 50), 64 x 14, text from variable 0x2D
#include "gauge_frame.h"
#include "wsprintf.h"

extern GaugeHeader host_test_header;
extern StringElement readout;

static double GAUGE_CALL readout_text(double course) {
#if defined(BROKEN_UNLISTED_SLOT)
  // Slot 30 is none of the services a gauge may call.
  reinterpret_cast<void(GAUGE_CALL*)()>(panel_services()->slot_30)();
#endif
  wsprintfA(readout.text_buffer, "%d", static_cast<int>(course));
  return course;
}

#if defined(BROKEN_CALLING_CONVENTION)
// Returns 0.0 but leaves its argument on the stack, as a caller-cleans
// routine would.
extern "C" double GAUGE_CALL leaves_its_argument(ModuleVariable* variable);
asm(".text\n.globl _leaves_its_argument@4\n_leaves_its_argument@4:\n  fldz\n  ret\n");
#define ICON_CALLBACK leaves_its_argument
#else
static double GAUGE_CALL state_from_integer(ModuleVariable* variable) { return variable_s32(*variable); }
#define ICON_CALLBACK state_from_integer
#endif

static uint32_t GAUGE_CALL course_up(uint32_t, uint32_t) {
  panel_services()->send_event(0x1007F, 1);
  return 0;
}

constinit FailureEntry host_test_failures[] = {{.key = 1, .action = 2}, {}};

#if defined(BROKEN_POINTER_OUTSIDE_IMAGE)
#define FACE_FAILURES reinterpret_cast<FailureEntry*>(0x10)
#else
#define FACE_FAILURES host_test_failures
#endif

constinit StaticElement marker = {
    .header = {.kind = kStaticElement, .resource_id = 0x500, .position = {31, 41}, .owner = &host_test_header,
               .image_flags = 0x4001},
};

#if defined(BROKEN_LOOPING_CHILDREN)
extern StaticElement face;
constinit ElementHeader* marker_list[2] = {&face.header, nullptr};
#else
constinit ElementHeader* marker_list[2] = {&marker.header, nullptr};
#endif

constinit ScalePoint table[] = {
    {.x = 56, .y = 16, .value = 0.0},
    {.x = 48, .y = 8, .value = 10.0},
    {.x = 40, .y = 16, .value = 20.0},
#if defined(MISTAKEN_SCALE_TURNING_BACK)
    // Back up again, though the value runs on.
    {.x = 48, .y = 8, .value = 30.0},
#elif defined(MISTAKEN_SCALE_VALUES)
    // Further round, but at a value below the last.
    {.x = 48, .y = 24, .value = 15.0},
#endif
};

constinit NeedleElement plain_needle = {
    .header = {.kind = kNeedleElement, .resource_id = 0x200, .position = {16, 16}, .offset = {1, 1},
               .owner = &host_test_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x2D},
};

constinit NeedleElement table_needle = {
    .header = {.kind = kNeedleElement, .resource_id = 0x201, .position = {48, 16}, .offset = {1, 1},
               .owner = &host_test_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x89},
    .scale_table = table,
    .scale_count = sizeof table / sizeof table[0],
};

constinit SliderElement slider = {
#if defined(BROKEN_MISSING_BITMAP)
    .header = {.kind = kSliderElement, .resource_id = 0x777, .position = {8, 40}, .offset = {10, 10},
#else
    .header = {.kind = kSliderElement, .resource_id = 0x300, .position = {8, 40}, .offset = {10, 10},
#endif
               .owner = &host_test_header,
#if defined(BROKEN_SHARED_CHILD)
               .child_list = marker_list,
#endif
               .image_flags = 0x4003},
    .x_axis = {.variable = {.variable_id = 0x28}, .scale = 2.0},
};

constinit IconElement icon = {
#if defined(BROKEN_LYING_BITMAP)
    .header = {.kind = kIconElement, .resource_id = 0x600, .position = {30, 40}, .owner = &host_test_header,
#else
    .header = {.kind = kIconElement, .resource_id = 0x400, .position = {30, 40}, .owner = &host_test_header,
#endif
               .child_list = marker_list, .image_flags = 0x4003},
    .variable = {.variable_id = 0x84},
    .callback = ICON_CALLBACK,
    .state_count = 2,
};

constinit StringElement readout = {
    .header = {.kind = kStringElement, .resource_id = kNoResource, .position = {0, 50}, .owner = &host_test_header},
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

constinit ElementHeader* face_children[] = {&plain_needle.header, &table_needle.header, &slider.header, &icon.header,
                                            &readout.header, nullptr};

constinit StaticElement face = {
    .header = {.kind = kStaticElement, .resource_id = 0x100, .owner = &host_test_header,
               .child_list = face_children, .failure_list = FACE_FAILURES, .image_flags = 0x4001},
};

constinit ElementHeader* host_test_elements[2] = {&face.header, nullptr};

constinit MouseArea host_test_mouse_areas[] = {
    {.kind = kMouseRegion, .cursor = -1, .help_id = 0xA031},
    {.kind = kMouseRegion, .x = 0, .y = 0, .width = 32, .height = 32, .cursor = 2, .help_id = 0x11,
     .mouse_flags = 0x20200000, .handler = course_up},
    {.kind = kMouseRegion, .x = 4, .y = 4, .width = 8, .height = 8, .cursor = 1},
    {.kind = kMouseEventArea, .x = 4, .y = 4, .width = 4, .height = 4, .cursor = 5, .mouse_flags = 0x20000000,
     .event_id = 0x10188},
    kMouseEndOfRegionEntry,
    kMouseEndOfRegionEntry,
#if defined(MISTAKEN_MOUSE_AREA_PAST_FACE)
    // x 56 to 72 on the 64-pixel face.
    {.kind = kMouseEventArea, .x = 56, .y = 40, .width = 17, .height = 10, .cursor = 5, .mouse_flags = 0x20000000,
     .event_id = 0x10187},
#else
    {.kind = kMouseEventArea, .x = 40, .y = 40, .width = 10, .height = 10, .cursor = 5, .mouse_flags = 0x20000000,
     .event_id = 0x10187},
#endif
    kMouseEndOfRegionEntry,
#if defined(BROKEN_UNBALANCED_MOUSE_LIST)
    kMouseEndOfRegionEntry,
#endif
    kMouseEndOfListEntry,
};

constexpr GaugeWiring host_test_wiring = {
    .header = &host_test_header,
    .element_list = host_test_elements,
    .mouse_list = host_test_mouse_areas,
};

constinit GaugeHeader host_test_header = gauge_header<host_test_wiring>("HOST_TEST", 20);

extern "C" ModuleLinkage Linkage;  // unmangled: the name the host looks up
constinit ModuleLinkage Linkage = module_linkage(&host_test_header, ModuleRoutines::separate);
