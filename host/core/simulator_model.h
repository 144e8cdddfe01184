// The small simulator behind the variables: a store of values by variable
// number, and the events that act on them. Every event sent is logged with
// its value; an event the model does not know is logged and changes nothing.
//
//   0x1007E  selected course (0x2D) one degree down, 0 wraps to 359
//   0x1007F  selected course (0x2D) one degree up, 359 wraps to 0
//   0x10187  left engine switch (0x84) to 0      0x10188  to 1
//   0x1018D  right engine switch (0xA7) to 0     0x1018E  to 1
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "module_variable.h"
#include "variable_catalogue.h"

struct LoggedEvent {
  uint32_t id;
  uint32_t value;
  bool known;
};

class SimulatorModel {
 public:
  double value(uint32_t number) const;
  // Stored in the variable's representation: an s32 variable keeps the
  // value truncated toward zero.
  void set(uint32_t number, double value);
  // Writes the current value into the record's value field, in the form
  // that belongs to its variable number.
  void fill(ModuleVariable& variable) const;

  void send_event(uint32_t id, uint32_t value);
  const std::vector<LoggedEvent>& events() const { return events_; }

 private:
  std::map<uint32_t, double> values_;
  std::vector<LoggedEvent> events_;
};

// A record's value read in the representation of its variable number.
double read_variable(const ModuleVariable& variable);
