// The small simulator behind the variables: a store of values by variable
// number, and the events that act on them, both as a catalogue states them
// (catalogue.h; the built-in set unless another is given). Every event sent
// is logged with its value; an event the catalogue does not know is logged
// and changes nothing.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "model/catalogue.h"
#include "module_variable.h"

// A variable and a number for it: VAR=NUMBER of --set and --sweep, a `set`
// line of a settings file.
struct VariableSetting {
  uint32_t variable;
  double number;
};

struct LoggedEvent {
  uint32_t id;
  uint32_t value;
  bool known;
};

class SimulatorModel {
 public:
  SimulatorModel();  // the built-in catalogue
  explicit SimulatorModel(Catalogue catalogue);

  const Catalogue& catalogue() const { return catalogue_; }
  // Lays a catalogue file's entries over the model's (merge_catalogue).
  // Values already set stay, held to their variable's representation.
  void add_catalogue(const Catalogue& file);

  // The value set last, else the catalogue's start value, else 0.
  double value(uint32_t number) const;
  // Stored in the variable's representation: an s32 or bits variable keeps
  // the value truncated toward zero, held to the s32 range (NaN as 0).
  void set(uint32_t number, double value);
  // Writes the current value into the record's value field, in the form
  // that belongs to its variable number.
  void fill(ModuleVariable& variable) const;
  // A record's value read in the representation of its variable number.
  double read(const ModuleVariable& variable) const;

  // Logs the event and applies its effect:
  //   set        the variable to the effect's number; set_value to the
  //              event's value (as an s32 for an s32 or bits variable)
  //   step       from the value taken down to the variable's step grid
  //              (the whole part, for a step of 1 from 0), by the effect's
  //              number, landing on the grid's decimals (value_grid.h);
  //              wrap turns as a dial whose one turn is the grid's points,
  //              clamp holds at the ends
  //   toggle     flips the mask's bits of the value as an s32
  void send_event(uint32_t id, uint32_t value);
  const std::vector<LoggedEvent>& events() const { return events_; }

 private:
  Catalogue catalogue_;
  std::map<uint32_t, double> values_;
  std::vector<LoggedEvent> events_;
};
