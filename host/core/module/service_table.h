// The PanelServices table gaugehost hands to a module, bound to one
// ElementHost at a time. Each listed slot forwards with its exact arguments
// (callee cleans). Every other slot, and the slots past the last listed one,
// stop the program with a message that names the slot. A HostError inside a
// service cannot unwind through the module's frames, so it too ends the
// program at once with its message.
#pragma once
#include "module/element_host.h"
#include "panel_services.h"

// The table with spare slots behind it, each a stop naming its number.
struct HostServiceTable {
  PanelServices services;
  void* spare_slots[87];
};

HostServiceTable& service_table();
void bind_service_host(ElementHost* host);
// send_event acts on this model; it may be bound before the gauge installs.
void bind_event_model(SimulatorModel* model);
