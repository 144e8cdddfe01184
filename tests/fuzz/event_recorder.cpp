/*
 * Routes the PanelServices import to a function that stores each event in the recorder constructed
 * last, which must outlive any routine that sends one.
 */
#include "event_recorder.h"

namespace {

EventRecorder* bound_recorder = nullptr;

uint32_t GAUGE_CALL record_event(uint32_t event_id, uint32_t value) {
  bound_recorder->events.push_back({event_id, value});
  return 0x5EE5;  // a result the routines must not depend on
}

}  // namespace

EventRecorder::EventRecorder(ImportEntry* import_table) {
  table_.send_event = record_event;
  bound_recorder = this;
  // Both fields must be zero to end the table.
  for (ImportEntry* e = import_table; e->id != 0 || e->pointer != nullptr; ++e)
    if (e->id == kPanelServicesImportId) e->pointer = &table_;
}
