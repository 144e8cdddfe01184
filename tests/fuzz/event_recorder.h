// A PanelServices table whose only live slot is send_event, which records
// each event. Any other slot is null, so a routine that calls one crashes
// the target at once.
#pragma once
#include <cstdint>
#include <vector>

#include "gauge_frame.h"

struct SentEvent {
  uint32_t event_id;
  uint32_t value;
};

class EventRecorder {
 public:
  // Binds the table into `import_table`'s PanelServices entry.
  explicit EventRecorder(ImportEntry* import_table);

  std::vector<SentEvent> events;

 private:
  PanelServices table_{};
};
