// A gauge of three needles on one variable, for gaugehost's needle checks:
// an altimeter's hundreds, thousands and ten-thousands hands, all turned by
// the altitude 0x3A0 (feet, declared by scenarios/altimeter.catalogue).
//
//   face (0x100) 64 x 64 grey, pivot (32, 32) for every hand
//   ├ hundreds (0x200)       the altitude within its thousand: 0 to 1000 a turn
//   ├ thousands (0x201)      within its ten thousand: 0 to 10000 a turn
//   └ ten_thousands (0x202)  0 to 100000 a turn
//
// Each hand's callback hands its share of the altitude to its scale table,
// whose marks lie up, right, down, left and up again round the pivot.
#include "gauge_frame.h"

#include <cstdint>

#if defined(THREE_NEEDLES_LINKED_INTO_TESTS)
#define THREE_NEEDLES_LINKAGE three_needles_linkage
#else
#define THREE_NEEDLES_LINKAGE Linkage
#endif

extern "C" ModuleLinkage THREE_NEEDLES_LINKAGE;  // unmangled: the name the host looks up
extern GaugeHeader altimeter_header;

// The share of `feet` (0 or more, within the s32 range once divided) above
// its last whole `span`, without the runtime library a module does not link.
static double share_above(double feet, double span) { return feet - span * static_cast<int32_t>(feet / span); }
static double GAUGE_CALL within_a_thousand(double feet) { return share_above(feet, 1000.0); }
static double GAUGE_CALL within_ten_thousand(double feet) { return share_above(feet, 10000.0); }

// One turn of a hand from 0 to `turn`, a mark each quarter.
#define ALTIMETER_SCALE(turn)                                                                                 \
  {                                                                                                           \
    {.x = 32, .y = 0, .value = 0.0}, {.x = 64, .y = 32, .value = (turn) / 4.0},                               \
        {.x = 32, .y = 64, .value = (turn) / 2.0}, {.x = 0, .y = 32, .value = (turn) * 3.0 / 4.0},            \
        {.x = 32, .y = 0, .value = (turn)},                                                                   \
  }

constinit ScalePoint altimeter_hundreds_scale[] = ALTIMETER_SCALE(1000.0);
constinit ScalePoint altimeter_thousands_scale[] = ALTIMETER_SCALE(10000.0);
constinit ScalePoint altimeter_ten_thousands_scale[] = ALTIMETER_SCALE(100000.0);

constinit NeedleElement altimeter_hundreds = {
    .header = {.kind = kNeedleElement, .resource_id = 0x200, .position = {32, 32}, .offset = {1, 1},
               .owner = &altimeter_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x3A0},
    .callback = within_a_thousand,
    .scale_table = altimeter_hundreds_scale,
    .scale_count = sizeof altimeter_hundreds_scale / sizeof altimeter_hundreds_scale[0],
};

constinit NeedleElement altimeter_thousands = {
    .header = {.kind = kNeedleElement, .resource_id = 0x201, .position = {32, 32}, .offset = {1, 1},
               .owner = &altimeter_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x3A0},
    .callback = within_ten_thousand,
    .scale_table = altimeter_thousands_scale,
    .scale_count = sizeof altimeter_thousands_scale / sizeof altimeter_thousands_scale[0],
};

constinit NeedleElement altimeter_ten_thousands = {
    .header = {.kind = kNeedleElement, .resource_id = 0x202, .position = {32, 32}, .offset = {1, 1},
               .owner = &altimeter_header, .image_flags = 0x4003},
    .variable = {.variable_id = 0x3A0},
    .scale_table = altimeter_ten_thousands_scale,
    .scale_count = sizeof altimeter_ten_thousands_scale / sizeof altimeter_ten_thousands_scale[0],
};

constinit ElementHeader* altimeter_hands[] = {&altimeter_hundreds.header, &altimeter_thousands.header,
                                              &altimeter_ten_thousands.header, nullptr};

constinit StaticElement altimeter_face = {
    .header = {.kind = kStaticElement, .resource_id = 0x100, .owner = &altimeter_header,
               .child_list = altimeter_hands, .image_flags = 0x4001},
};

constinit ElementHeader* altimeter_elements[2] = {&altimeter_face.header, nullptr};

constinit MouseArea altimeter_mouse_areas[] = {
    {.kind = kMouseRegion, .cursor = -1, .help_id = 0xB003},
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constexpr GaugeWiring altimeter_wiring = {
    .header = &altimeter_header,
    .element_list = altimeter_elements,
    .mouse_list = altimeter_mouse_areas,
};

constinit GaugeHeader altimeter_header = gauge_header<altimeter_wiring>("THREE_NEEDLES", 20);

constinit ModuleLinkage THREE_NEEDLES_LINKAGE = module_linkage(&altimeter_header, ModuleRoutines::separate);
