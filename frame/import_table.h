// ImportTable, the exported list through which the host hands a module its
// PanelServices table, and the one way the module reaches that table.
#pragma once
#include "module_records.h"
#include "panel_services.h"

extern "C" ImportEntry ImportTable[2];

// Read afresh at every call: the host may bind the table at any time before
// it calls the gauge, and the module never caches or tests it.
inline PanelServices* panel_services() {
  return static_cast<PanelServices*>(ImportTable[0].pointer);
}
