/*
 * Drives the first gauge of a module from loading to unloading. The constructor validates the
 * records, binds the host and model, fills in the services pointer and only then calls
 * module_init, gauge_install and gauge_initialize, in that order. Each tick is one frame.
 */
#include "gauge_session.h"

#include "abi_guard.h"
#include "panel_services_table.h"

GaugeSession::GaugeSession(const std::string& path, SimulatorModel& model)
    : module_(path),
      graph_(validate_module(module_.image(), module_.linkage(), module_.import_table())),
      bitmaps_(module_.handle(), module_.image()) {
  const GaugeGraph& gauge = graph_.gauges[0];
  gauge_label_ = "GaugeHeader \"" + gauge.name + "\" ";
  host_ = std::make_unique<ElementHost>(module_.image(), gauge, model, bitmaps_, text_);
  bind_panel_services(host_.get());
  bind_event_model(&model);
  graph_.services_entry->pointer = &panel_services_table().services;

  abi_call("Linkage module_init", graph_.linkage->module_init);
  GaugeHeader* header = gauge.header;
  abi_call((gauge_label_ + "gauge_install").c_str(), header->gauge_install, 0u);
  // gauge_install reports through the services it calls, so the host is asked afterwards whether
  // both lists arrived.
  if (!host_->installed()) throw HostError(gauge_label_ + "gauge_install did not call install_elements");
  if (!host_->mouse_tree()) throw HostError(gauge_label_ + "gauge_install did not call install_mouse_list");
  abi_call((gauge_label_ + "gauge_initialize").c_str(), header->gauge_initialize);
}

void GaugeSession::tick() {
  GaugeHeader* header = graph_.gauges[0].header;
  abi_call((gauge_label_ + "gauge_update").c_str(), header->gauge_update);
  abi_call((gauge_label_ + "gauge_generate").c_str(), header->gauge_generate, 0u);
  abi_call((gauge_label_ + "gauge_draw").c_str(), header->gauge_draw);
}

GaugeSession::~GaugeSession() {
  GaugeHeader* header = graph_.gauges[0].header;
  // gauge_kill is called only while elements are installed, module_deinit in either case. The
  // services stay bound until the last call into the module has returned.
  if (host_->installed()) abi_call((gauge_label_ + "gauge_kill").c_str(), header->gauge_kill);
  abi_call("Linkage module_deinit", graph_.linkage->module_deinit);
  bind_panel_services(nullptr);
}
