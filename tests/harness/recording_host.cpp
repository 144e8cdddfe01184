/*
 * Gives a gauge a service table that logs calls instead of carrying them out. A RecordingHost
 * fills its table, puts it in the import entry and makes itself active_host; a listed service then
 * turns its arguments into 32-bit words, and record appends them to that host's calls and returns
 * the result preset for the slot. Installing elements and looking up a variable also write to the
 * gauge's records. The destructor puts back the previous table and host, so nested hosts must end
 * in reverse order of creation.
 */
#include "recording_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The services are plain functions with no context argument, so they find their host through this
// global.
RecordingHost* active_host = nullptr;

uint32_t record(int slot, std::vector<uint32_t> args) {
  RecordingHost* host = active_host;
  // Without a host there is nowhere to log and no result to return, so the program stops with the
  // service's name.
  if (!host) {
    std::fprintf(stderr, "service %s called with no recording host bound\n", service_name(slot));
    std::abort();
  }
  host->calls.push_back({slot, std::move(args)});
  return host->results[slot];
}

template <typename T>
uint32_t word(T value) {
  uint32_t w = 0;
  // Pointers pass this check only in a build where they are 32 bits wide.
  static_assert(sizeof(T) == 4);  // NOLINT(bugprone-sizeof-expression): pointers are meant
  std::memcpy(&w, &value, 4);
  return w;
}

uint32_t GAUGE_CALL query_elements(ElementHeader* root) {
  return record(kSlotQueryElements, {word(root)});
}

uint32_t GAUGE_CALL install_elements(ElementHeader* root, uint32_t parameter) {
  // record runs first: it aborts when no host is active, so active_host can be used on the next
  // line.
  uint32_t result = record(kSlotInstallElements, {word(root), parameter});
  reinterpret_cast<StaticElement*>(root)->host_image = active_host->install_image;
  return result;
}

uint32_t GAUGE_CALL initialize_elements(ElementHeader* root) {
  return record(kSlotInitializeElements, {word(root)});
}

uint32_t GAUGE_CALL update_elements(ElementHeader* root) {
  return record(kSlotUpdateElements, {word(root)});
}

uint32_t GAUGE_CALL generate_elements(ElementHeader* root, uint32_t phase) {
  return record(kSlotGenerateElements, {word(root), phase});
}

uint32_t GAUGE_CALL plot_elements(ElementHeader* root) {
  return record(kSlotPlotElements, {word(root)});
}

uint32_t GAUGE_CALL kill_elements(ElementHeader* root) {
  return record(kSlotKillElements, {word(root)});
}

uint32_t GAUGE_CALL install_mouse_list(MouseArea* list, GaugeHeader* header, void* size) {
  return record(kSlotInstallMouseList, {word(list), word(header), word(size)});
}

uint32_t GAUGE_CALL register_mouse_list(MouseArea* list, GaugeHeader* header) {
  return record(kSlotRegisterMouseList, {word(list), word(header)});
}

uint32_t GAUGE_CALL unregister_mouse_list(MouseArea* list, GaugeHeader* header) {
  return record(kSlotUnregisterMouseList, {word(list), word(header)});
}

uint32_t GAUGE_CALL send_event(uint32_t event_id, uint32_t value) {
  return record(kSlotSendEvent, {event_id, value});
}

uint32_t GAUGE_CALL initialize_variable(ModuleVariable* variable) {
  return record(kSlotInitializeVariable, {word(variable)});
}

uint32_t GAUGE_CALL lookup_variable(ModuleVariable* variable) {
  // The loop goes on after a match, so the value set last for an id wins; an id with no value set
  // leaves the gauge's memory alone. A match writes 8 bytes, even for a value set as s32.
  uint32_t result = record(kSlotLookupVariable, {word(variable)});
  for (const auto& v : active_host->variable_values)
    if (v.variable_id == variable->variable_id) std::memcpy(variable->value, v.bytes, 8);
  return result;
}

// A slot no gauge may call: its arguments are unknown, so the only safe
// answer is to stop at once with its number.
template <int slot>
void GAUGE_CALL forbidden_slot() {
  // The slot number is a template argument because a bare function pointer could not tell which
  // entry was called.
  std::fprintf(stderr, "gauge called PanelServices slot %d, which no gauge may call\n", slot);
  std::abort();
}

template <int... slots>
void fill_forbidden(PanelServices& table, std::integer_sequence<int, slots...>) {
  // Treats the table as an array of pointers, one per slot; the fold expression then gives each
  // slot its own function.
  void** raw = reinterpret_cast<void**>(&table);
  ((raw[slots] = reinterpret_cast<void*>(&forbidden_slot<slots>)), ...);
}

}  // namespace

const char* service_name(int slot) {
  switch (slot) {
    case kSlotQueryElements: return "query_elements";
    case kSlotInstallElements: return "install_elements";
    case kSlotInitializeElements: return "initialize_elements";
    case kSlotUpdateElements: return "update_elements";
    case kSlotGenerateElements: return "generate_elements";
    case kSlotPlotElements: return "plot_elements";
    case kSlotKillElements: return "kill_elements";
    case kSlotInstallMouseList: return "install_mouse_list";
    case kSlotRegisterMouseList: return "register_mouse_list";
    case kSlotUnregisterMouseList: return "unregister_mouse_list";
    case kSlotSendEvent: return "send_event";
    case kSlotInitializeVariable: return "initialize_variable";
    case kSlotLookupVariable: return "lookup_variable";
    default: return "an unlisted slot";
  }
}

std::string describe(const std::vector<ServiceCall>& calls) {
  std::string text;
  for (const auto& call : calls) {
    text += service_name(call.slot);
    text += '(';
    for (size_t i = 0; i < call.args.size(); ++i) {
      char buffer[16];
      // The longest piece, ", 0xffffffff", takes 12 characters and a null, so 16 are enough.
      std::snprintf(buffer, sizeof buffer, "%s0x%x", i ? ", " : "", call.args[i]);
      text += buffer;
    }
    text += ")\n";
  }
  return text;
}

RecordingHost::RecordingHost(ImportEntry* import_table)
    : import_table_(import_table), previous_table_(import_table->pointer), previous_host_(active_host) {
  // Forbidden slots go in first and the assignments below replace the listed ones; the other way
  // round would wipe those out.
  fill_forbidden(table, std::make_integer_sequence<int, kPanelServicesSlotCount>{});
  table.query_elements = query_elements;
  table.install_elements = install_elements;
  table.initialize_elements = initialize_elements;
  table.update_elements = update_elements;
  table.generate_elements = generate_elements;
  table.plot_elements = plot_elements;
  table.kill_elements = kill_elements;
  table.install_mouse_list = install_mouse_list;
  table.register_mouse_list = register_mouse_list;
  table.unregister_mouse_list = unregister_mouse_list;
  table.send_event = send_event;
  table.initialize_variable = initialize_variable;
  table.lookup_variable = lookup_variable;
  import_table_->pointer = &table;
  active_host = this;
}

RecordingHost::~RecordingHost() {
  import_table_->pointer = previous_table_;
  active_host = previous_host_;
}

RecordingHost* RecordingHost::current() { return active_host; }

void RecordingHost::set_variable_f64(uint32_t variable_id, double value) {
  VariableValue v{variable_id, {}};
  std::memcpy(v.bytes, &value, 8);
  variable_values.push_back(v);
}

void RecordingHost::set_variable_s32(uint32_t variable_id, int32_t value) {
  // {} zeroes all the bytes, so the 4 after the value stay zero when lookup_variable copies 8.
  VariableValue v{variable_id, {}};
  std::memcpy(v.bytes, &value, 4);
  variable_values.push_back(v);
}
