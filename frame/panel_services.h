// PanelServices: the host's table of operations, 32-bit function pointers
// indexed by slot. The gauges call only the named slots; the others belong
// to the host and are never called.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi.h"
#include "element_records.h"
#include "module_records.h"
#include "mouse_area.h"

GAUGE_RECORDS_BEGIN

struct PanelServices {
  // Unnamed slots stay as placeholders so that the named members keep their index: 24 pointers of
  // 4 bytes put query_elements at byte 96.
  void* slots_0_to_23[24];
  uint32_t(GAUGE_CALL* query_elements)(ElementHeader* root);                               // 24
  uint32_t(GAUGE_CALL* install_elements)(ElementHeader* root, uint32_t install_parameter);  // 25
  uint32_t(GAUGE_CALL* initialize_elements)(ElementHeader* root);                          // 26
  uint32_t(GAUGE_CALL* update_elements)(ElementHeader* root);                              // 27
  uint32_t(GAUGE_CALL* generate_elements)(ElementHeader* root, uint32_t phase);            // 28
  uint32_t(GAUGE_CALL* plot_elements)(ElementHeader* root);                                // 29
  void* slot_30;
  // slot_30 before this member keeps it at byte 124. Dropping a placeholder would shift the
  // members after it, and a call would then go through a neighbouring slot.
  uint32_t(GAUGE_CALL* kill_elements)(ElementHeader* root);  // 31
  // `image_size` points 4 bytes into the host's record of the root's image.
  uint32_t(GAUGE_CALL* install_mouse_list)(MouseArea* list, GaugeHeader* header,
                                           void* image_size);                        // 32
  uint32_t(GAUGE_CALL* register_mouse_list)(MouseArea* list, GaugeHeader* header);    // 33
  uint32_t(GAUGE_CALL* unregister_mouse_list)(MouseArea* list, GaugeHeader* header);  // 34
  void* slot_35;
  uint32_t(GAUGE_CALL* send_event)(uint32_t event_id, uint32_t value);  // 36
  void* slot_37;
  uint32_t(GAUGE_CALL* initialize_variable)(ModuleVariable* variable);  // 38
  void* slot_39;
  uint32_t(GAUGE_CALL* lookup_variable)(ModuleVariable* variable);  // 40
};

GAUGE_RECORDS_END

inline constexpr size_t kPanelServicesSlotCount = 41;

// Holds only where pointers are 4 bytes wide: 41 slots make 164 bytes, while a build with 8-byte
// pointers would get 328 and stop here.
static_assert(sizeof(PanelServices) == kPanelServicesSlotCount * 4);
// The total size cannot reveal two swapped members, since each is one pointer wide. These checks
// tie each named slot to its index, for example send_event to 36 * 4 = 144, so a new named slot
// needs its own line here.
static_assert(offsetof(PanelServices, query_elements) == 24 * 4);
static_assert(offsetof(PanelServices, install_elements) == 25 * 4);
static_assert(offsetof(PanelServices, initialize_elements) == 26 * 4);
static_assert(offsetof(PanelServices, update_elements) == 27 * 4);
static_assert(offsetof(PanelServices, generate_elements) == 28 * 4);
static_assert(offsetof(PanelServices, plot_elements) == 29 * 4);
static_assert(offsetof(PanelServices, kill_elements) == 31 * 4);
static_assert(offsetof(PanelServices, install_mouse_list) == 32 * 4);
static_assert(offsetof(PanelServices, register_mouse_list) == 33 * 4);
static_assert(offsetof(PanelServices, unregister_mouse_list) == 34 * 4);
static_assert(offsetof(PanelServices, send_event) == 36 * 4);
static_assert(offsetof(PanelServices, initialize_variable) == 38 * 4);
static_assert(offsetof(PanelServices, lookup_variable) == 40 * 4);
