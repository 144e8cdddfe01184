// Two small gauges for testing the frame: `test_gauge` carries two
// module-level variables and is the one the module exports; `plain_gauge`
// has none and shares the entry routine and the import table.
#pragma once
#include "gauge_frame.h"

extern StaticElement test_face;
extern ElementHeader* test_elements[2];
extern MouseArea test_mouse_areas[3];
extern ModuleVariable test_module_variables[2];
extern GaugeHeader test_gauge_header;

extern StaticElement plain_face;
extern ElementHeader* plain_elements[2];
extern MouseArea plain_mouse_areas[3];
extern GaugeHeader plain_gauge_header;

extern "C" ModuleLinkage Linkage;
extern "C" int32_t GAUGE_CALL gauge_library_entry(void* module, uint32_t reason, void* reserved);
