#include "module/service_table.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/stop_run.h"

namespace {

ElementHost* bound_host = nullptr;

ElementHost& host(const char* service) {
  if (!bound_host) stop_run(std::string(service) + " was called while no gauge is bound");
  return *bound_host;
}

// Runs a service; a HostError ends the run, as it must not cross the module.
template <typename F>
uint32_t serve(const char* service, F&& work) {
  try {
    return std::forward<F>(work)(host(service));
  } catch (const HostError& e) {
    stop_run(e.what());
  } catch (const std::exception& e) {
    stop_run(std::string(service) + ": " + e.what());
  }
}

uint32_t GAUGE_CALL query_elements(ElementHeader* root) {
  return serve("query_elements", [&](ElementHost& h) { return h.query(root); });
}
uint32_t GAUGE_CALL install_elements(ElementHeader* root, uint32_t parameter) {
  return serve("install_elements", [&](ElementHost& h) { return h.install(root, parameter), 0u; });
}
uint32_t GAUGE_CALL initialize_elements(ElementHeader* root) {
  return serve("initialize_elements", [&](ElementHost& h) { return h.initialize(root), 0u; });
}
uint32_t GAUGE_CALL update_elements(ElementHeader* root) {
  return serve("update_elements", [&](ElementHost& h) { return h.update(root), 0u; });
}
uint32_t GAUGE_CALL generate_elements(ElementHeader* root, uint32_t phase) {
  return serve("generate_elements", [&](ElementHost& h) { return h.generate(root, phase), 0u; });
}
uint32_t GAUGE_CALL plot_elements(ElementHeader* root) {
  return serve("plot_elements", [&](ElementHost& h) { return h.plot(root), 0u; });
}
uint32_t GAUGE_CALL kill_elements(ElementHeader* root) {
  return serve("kill_elements", [&](ElementHost& h) { return h.kill(root), 0u; });
}
uint32_t GAUGE_CALL install_mouse_list(MouseArea* list, GaugeHeader* header, void* image_size) {
  return serve("install_mouse_list", [&](ElementHost& h) { return h.install_mouse_list(list, header, image_size), 0u; });
}
uint32_t GAUGE_CALL register_mouse_list(MouseArea* list, GaugeHeader* header) {
  return serve("register_mouse_list", [&](ElementHost& h) { return h.register_mouse_list(list, header), 0u; });
}
uint32_t GAUGE_CALL unregister_mouse_list(MouseArea* list, GaugeHeader* header) {
  return serve("unregister_mouse_list", [&](ElementHost& h) { return h.unregister_mouse_list(list, header), 0u; });
}
uint32_t GAUGE_CALL send_event(uint32_t event_id, uint32_t value);
uint32_t GAUGE_CALL initialize_variable(ModuleVariable* variable) {
  return serve("initialize_variable", [&](ElementHost& h) { return h.refresh_variable(variable, "initialize_variable"), 0u; });
}
uint32_t GAUGE_CALL lookup_variable(ModuleVariable* variable) {
  return serve("lookup_variable", [&](ElementHost& h) { return h.refresh_variable(variable, "lookup_variable"), 0u; });
}

SimulatorModel* event_model = nullptr;

uint32_t GAUGE_CALL send_event(uint32_t event_id, uint32_t value) {
  if (!event_model) stop_run("send_event was called while no gauge is bound");
  event_model->send_event(event_id, value);
  return 0;
}

// A slot gaugehost does not provide: its arguments are unknown, so it never
// returns.
template <int slot>
void GAUGE_CALL missing_slot() {
  stop_run("the module called PanelServices slot " + std::to_string(slot) + ", which gaugehost does not provide");
}

template <int... slots>
void fill_missing(void** table, std::integer_sequence<int, slots...>) {
  ((table[slots] = reinterpret_cast<void*>(&missing_slot<slots>)), ...);
}

HostServiceTable make_table() {
  HostServiceTable t{};
  constexpr size_t slot_count = sizeof(HostServiceTable) / sizeof(void*);
  static_assert(slot_count == 128);
  fill_missing(reinterpret_cast<void**>(&t), std::make_integer_sequence<int, 128>{});
  PanelServices& s = t.services;
  s.query_elements = query_elements;
  s.install_elements = install_elements;
  s.initialize_elements = initialize_elements;
  s.update_elements = update_elements;
  s.generate_elements = generate_elements;
  s.plot_elements = plot_elements;
  s.kill_elements = kill_elements;
  s.install_mouse_list = install_mouse_list;
  s.register_mouse_list = register_mouse_list;
  s.unregister_mouse_list = unregister_mouse_list;
  s.send_event = send_event;
  s.initialize_variable = initialize_variable;
  s.lookup_variable = lookup_variable;
  return t;
}

}  // namespace

HostServiceTable& service_table() {
  static HostServiceTable table = make_table();
  return table;
}

void bind_service_host(ElementHost* h) { bound_host = h; }
void bind_event_model(SimulatorModel* model) { event_model = model; }
