/*
 * Defines the records of two small gauges and ties each set together through a wiring constant.
 * The wiring names the header, element list, mouse list and any module variables, and gauge_header
 * takes it as a template argument to produce the header with its callbacks. The face elements
 * point back to their header, so the records refer to each other in a ring that constant
 * initialization resolves without start-up code. Linkage lists only the first gauge; tests reach
 * the second by name.
 */
#include "test_gauge.h"

constinit FailureEntry test_failures[] = {
    {.key = 1, .action = 2},
    {},
};

constinit StaticElement test_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = 0x0100,
        .owner = &test_gauge_header,
        .failure_list = test_failures,
        .image_flags = 0x4001,
    },
};

constinit ElementHeader* test_elements[2] = {&test_face.header, nullptr};

constinit MouseArea test_mouse_areas[3] = {
    {.kind = kMouseRegion, .cursor = -1, .help_id = 0xA031},
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constinit ModuleVariable test_module_variables[2] = {
    {.variable_id = 0x2C},
    {.variable_id = 0x2B},
};

// Used as a template argument, so it must be constexpr and can hold only addresses of objects with
// static storage.
constexpr GaugeWiring test_wiring = {
    .header = &test_gauge_header,
    .element_list = test_elements,
    .mouse_list = test_mouse_areas,
    .module_variables = test_module_variables,
    .module_variable_count = 2,
};

constinit GaugeHeader test_gauge_header = gauge_header<test_wiring>("TEST_GAUGE", 42);

extern "C" {
constinit ModuleLinkage Linkage = module_linkage(&test_gauge_header, ModuleRoutines::shared);
}

constinit StaticElement plain_face = {
    .header = {
        .kind = kStaticElement,
        .resource_id = 0x0100,
        .owner = &plain_gauge_header,
        .image_flags = 0x4001,
    },
};

constinit ElementHeader* plain_elements[2] = {&plain_face.header, nullptr};

constinit MouseArea plain_mouse_areas[3] = {
    {.kind = kMouseRegion, .cursor = -1},
    kMouseEndOfRegionEntry,
    kMouseEndOfListEntry,
};

constexpr GaugeWiring plain_wiring = {
    .header = &plain_gauge_header,
    .element_list = plain_elements,
    .mouse_list = plain_mouse_areas,
};

constinit GaugeHeader plain_gauge_header = gauge_header<plain_wiring>("PLAIN_GAUGE", 10);
