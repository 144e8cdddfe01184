// The gauge header and Linkage of ZEPT_NAVDIAL, and the four module-level
// variables that the frame refreshes after the element tree, in their order.
#include <iterator>

#include "navigation_indicator.h"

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
    .mouse_list = nav_mouse_areas,
    .module_variables = nav_module_variables,
    .module_variable_count = std::size(nav_module_variables),
};

constinit GaugeHeader nav_header = gauge_header<nav_wiring>("ZEPT_NAVDIAL", 57);  // 57 mm

// Declared extern "C" in the header; module_init and module_deinit are one
// and the same empty routine.
constinit ModuleLinkage Linkage = module_linkage(&nav_header, ModuleRoutines::shared);
