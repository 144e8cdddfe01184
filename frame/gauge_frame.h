// The frame every gauge module is built on: its GaugeHeader, its seven gauge
// callbacks and its Linkage, generated from a GaugeWiring that names the
// gauge's own records. A gauge declares its records and its wiring, then:
//
//   extern GaugeHeader my_header;
//   constexpr GaugeWiring my_wiring{.header = &my_header, ...};
//   constinit GaugeHeader my_header = gauge_header<my_wiring>(GAUGE_MODULE_NAME, 57);
//   extern "C" {
//   constinit ModuleLinkage Linkage = module_linkage(&my_header, ...);
//   }
//
// The callbacks do no work of their own: each forwards to the host's service
// with the gauge's root, so that the host walks the element tree itself.
#pragma once
#include <cstdint>

#include "host_values.h"
#include "import_table.h"
#include "module_records.h"
#include "module_routines.h"
#include "record_lists.h"
#include "scale_table.h"
#include "root_image_size.h"

struct GaugeWiring {
  GaugeHeader* header;
  ElementHeader* const* element_list;  // the root, then null
  MouseArea* mouse_list;
  // Free-standing variables the gauge refreshes after the element tree, in
  // this order; null with a count of 0 when the gauge has none.
  ModuleVariable* module_variables;
  uint32_t module_variable_count;
};

template <const GaugeWiring& wiring>
struct GaugeCallbacks {
  static ElementHeader* root() { return wiring.element_list[0]; }

  // The only callback that reaches the root through the header, as it stands
  // at the time of the call.
  static uint32_t GAUGE_CALL query() {
    return panel_services()->query_elements(wiring.header->element_list[0]);
  }

  static uint32_t GAUGE_CALL install(uint32_t install_parameter) {
    panel_services()->install_elements(root(), install_parameter);
    // Only now has the host set the root's image record, whose size the
    // outermost mouse region spans.
    void* image_size = root_image_size(*reinterpret_cast<StaticElement*>(root()));
    panel_services()->install_mouse_list(wiring.mouse_list, wiring.header, image_size);
    return panel_services()->register_mouse_list(wiring.mouse_list, wiring.header);
  }

  static uint32_t GAUGE_CALL initialize() {
    uint32_t result = panel_services()->initialize_elements(root());
    for (uint32_t i = 0; i < wiring.module_variable_count; ++i)
      result = panel_services()->initialize_variable(&wiring.module_variables[i]);
    return result;
  }

  // The module variables are looked up after the tree, so element callbacks
  // always see the values of the previous update.
  static uint32_t GAUGE_CALL update() {
    uint32_t result = panel_services()->update_elements(root());
    for (uint32_t i = 0; i < wiring.module_variable_count; ++i)
      result = panel_services()->lookup_variable(&wiring.module_variables[i]);
    return result;
  }

  static uint32_t GAUGE_CALL generate(uint32_t phase) {
    return panel_services()->generate_elements(root(), phase);
  }

  static uint32_t GAUGE_CALL draw() { return panel_services()->plot_elements(root()); }

  static uint32_t GAUGE_CALL kill() {
    panel_services()->unregister_mouse_list(wiring.mouse_list, wiring.header);
    return panel_services()->kill_elements(root());
  }
};

template <const GaugeWiring& wiring>
constexpr GaugeHeader gauge_header(const char* name, uint32_t size_mm) {
  using callbacks = GaugeCallbacks<wiring>;
  return {
      .version = kGaugeHeaderVersion,
      .name = name,
      .element_list = wiring.element_list,
      .gauge_query = &callbacks::query,
      .gauge_install = &callbacks::install,
      .gauge_initialize = &callbacks::initialize,
      .gauge_update = &callbacks::update,
      .gauge_generate = &callbacks::generate,
      .gauge_draw = &callbacks::draw,
      .gauge_kill = &callbacks::kill,
      .size_mm = size_mm,
  };
}

enum class ModuleRoutines { separate, shared };

// `shared`: both Linkage fields name the one empty routine.
constexpr ModuleLinkage module_linkage(GaugeHeader* header, ModuleRoutines routines) {
  return {
      .identifier = kModuleLinkageId,
      .module_init = &module_init,
      .module_deinit = routines == ModuleRoutines::shared ? &module_init : &module_deinit,
      .gauges = {header, nullptr},
  };
}
