/*
 * Splits a module's lifecycle in two: GaugeModule covers validation, module_init and
 * module_deinit, GaugeInstallation one gauge's install, ticks and kill. Every call into the module
 * passes through GaugeModule::call, which counts and guards it. Install comes before tick, and
 * kill before the module goes.
 */
#include "gauge_lifecycle.h"

#include "abi_guard.h"
#include "panel_services_table.h"

// P is deduced apart from A, so an argument such as 0u need not have exactly the routine's
// parameter type.
template <typename R, typename... A, typename... P>
R GaugeModule::call(const std::string& what, R(GAUGE_CALL* routine)(A...), P... passed) {
  ++calls_;
  return abi_call(what.c_str(), routine, passed...);
}

GaugeModule::GaugeModule(const std::string& path, SimulatorModel& model)
    : module_(path),
      graph_(validate_module(module_.image(), module_.linkage(), module_.import_table())),
      bitmaps_(module_.handle(), module_.image()),
      model_(model),
      label_("GaugeHeader \"" + graph_.gauges[0].name + "\" ") {
  bind_event_model(&model_);
  // The import entry must lead to the services table before module_init runs.
  graph_.services_entry->pointer = &panel_services_table().services;
  module_init();
}

GaugeModule::~GaugeModule() {
  if (initialized_) module_deinit();
  bind_panel_services(nullptr);
}

void GaugeModule::module_init() {
  call("Linkage module_init", graph_.linkage->module_init);
  // Set only once the call has returned; the destructor calls module_deinit on this flag alone.
  initialized_ = true;
}

void GaugeModule::module_deinit() {
  call("Linkage module_deinit", graph_.linkage->module_deinit);
  initialized_ = false;
}

GaugeInstallation::GaugeInstallation(GaugeModule& module)
    : module_(module),
      host_(module.module_.image(), module.gauge(), module.model_, module.bitmaps_, module.text_) {}

GaugeInstallation::~GaugeInstallation() {
  if (!installed()) return;
  // An exception leaving a destructor would end in std::terminate, so a failed kill stops the run
  // with its message instead.
  try {
    kill();
  } catch (const HostError& e) {
    stop_run(e.what());
  }
}

void GaugeInstallation::install() {
  const std::string& label = module_.label_;
  GaugeHeader* header = module_.gauge().header;
  // Bound before each group of calls, so the module's service calls reach this gauge's host.
  bind_panel_services(&host_);
  module_.call(label + "gauge_install", header->gauge_install, 0u);
  if (!host_.installed()) throw HostError(label + "gauge_install did not call install_elements");
  if (!host_.mouse_tree()) throw HostError(label + "gauge_install did not call install_mouse_list");
  module_.call(label + "gauge_initialize", header->gauge_initialize);
  drawn_ = false;
}

void GaugeInstallation::tick(long frames) {
  const std::string& label = module_.label_;
  GaugeHeader* header = module_.gauge().header;
  bind_panel_services(&host_);
  for (long i = 0; i < frames; ++i) {
    module_.call(label + "gauge_update", header->gauge_update);
    module_.call(label + "gauge_generate", header->gauge_generate, 0u);
    module_.call(label + "gauge_draw", header->gauge_draw);
    drawn_ = true;
  }
}

void GaugeInstallation::kill() {
  const std::string& label = module_.label_;
  bind_panel_services(&host_);
  module_.call(label + "gauge_kill", module_.gauge().header->gauge_kill);
  // The host must no longer report itself installed once gauge_kill has returned.
  if (host_.installed()) throw HostError(label + "gauge_kill did not call kill_elements");
}
