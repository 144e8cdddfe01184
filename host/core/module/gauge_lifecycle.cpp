#include "module/gauge_lifecycle.h"

#include "abi_guard.h"
#include "base/stop_run.h"
#include "module/service_table.h"

// A and P are deduced apart, so an argument may convert to the routine's parameter type. The count
// goes up before the call and so includes one that throws.
template <typename R, typename... A, typename... P>
R GaugeModule::call(const std::string& what, R(GAUGE_CALL* routine)(A...), P... passed) {
  ++calls_;
  return abi_call(what.c_str(), routine, passed...);
}

GaugeModule::Labels GaugeModule::labels_for(const std::string& gauge) {
  return {gauge, gauge + "gauge_install", gauge + "gauge_initialize", gauge + "gauge_update",
          gauge + "gauge_generate", gauge + "gauge_draw", gauge + "gauge_kill"};
}

GaugeModule::GaugeModule(ModulePort& port, const std::string& path, SimulatorModel& model)
    : file_(port.load(path)),
      graph_(validate_module(file_->image(), file_->linkage(), file_->import_table())),
      text_(port.text_painter()),
      model_(model) {
  for (const GaugeGraph& gauge : graph_.gauges) labels_.push_back(labels_for("GaugeHeader \"" + gauge.name + "\" "));
  bind_event_model(&model_);
  graph_.services_entry->pointer = &service_table().services;
  module_init();
}

GaugeModule::~GaugeModule() {
  if (initialized_) module_deinit();
  bind_service_host(nullptr);
}

void GaugeModule::module_init() {
  call("Linkage module_init", graph_.linkage->module_init);
  initialized_ = true;
}

void GaugeModule::module_deinit() {
  call("Linkage module_deinit", graph_.linkage->module_deinit);
  initialized_ = false;
}

GaugeInstallation::GaugeInstallation(GaugeModule& module, size_t gauge)
    : module_(module),
      labels_(module.labels_.at(gauge)),
      header_(module.gauge(gauge).header),
      host_(module.file_->image(), module.gauge(gauge), module.model_, module.file_->bitmaps(), *module.text_) {}

GaugeInstallation::~GaugeInstallation() {
  if (!installed()) return;
  // An exception must not leave a destructor, so a failed kill ends the run here.
  try {
    kill();
  } catch (const HostError& e) {
    stop_run(e.what());
  }
}

void GaugeInstallation::install() {
  const std::string& gauge = labels_.gauge;
  bind_service_host(&host_);
  module_.call(labels_.install, header_->gauge_install, 0u);
  if (!host_.installed()) throw HostError(gauge + "gauge_install did not call install_elements");
  if (!host_.mouse_tree()) throw HostError(gauge + "gauge_install did not call install_mouse_list");
  module_.call(labels_.initialize, header_->gauge_initialize);
  drawn_ = false;
}

void GaugeInstallation::update() {
  bind_service_host(&host_);
  module_.call(labels_.update, header_->gauge_update);
}

void GaugeInstallation::generate() {
  bind_service_host(&host_);
  module_.call(labels_.generate, header_->gauge_generate, 0u);
}

void GaugeInstallation::draw() {
  bind_service_host(&host_);
  module_.call(labels_.draw, header_->gauge_draw);
  drawn_ = true;
}

void GaugeInstallation::tick(long frames) {
  for (long i = 0; i < frames; ++i) {
    update();
    generate();
    draw();
  }
}

void GaugeInstallation::kill() {
  const std::string& label = labels_.kill;
  bind_service_host(&host_);
  module_.call(label, header_->gauge_kill);
  if (host_.installed()) throw HostError(label + " did not call kill_elements");
}
