// The simulator's variables and events as gaugehost models them: each
// variable's number, name, representation, start value, range, step, unit
// and meaning, and each event's effect on a variable. The built-in set is
// host/core/model/built_in.catalogue (built_in_catalogue.h); users add and
// override entries with catalogue files of the same format
// (catalogue_file.h). Every entry remembers where it was stated.
#pragma once
#include <cstdint>
#include <map>
#include <string>

// How a ModuleVariable carries a variable's value.
enum class Representation {
  f64,   // a 64-bit float filling all eight bytes
  s32,   // a 32-bit integer in the first four bytes, the last four left alone
  bits,  // an s32 that is a bit set, shown in hex
};

struct CatalogueVariable {
  uint32_t number;
  std::string name;
  Representation representation;
  double start;             // the value before anything sets it
  double low, high, step;   // the range a person sets it over, and a key's step
  std::string unit;         // empty when not stated
  std::string meaning;      // empty when not stated
  std::string source;       // "built in" or "FILE:LINE"
};

enum class EffectKind {
  none,        // logged, changes nothing
  set,         // variable to `amount`
  set_value,   // variable to the event's own value
  step_wrap,   // variable by `amount`; past one end of its range on from the other
  step_clamp,  // variable by `amount`; held at the ends of its range
  toggle,      // flips the bits of `amount` in the variable
};

struct EventEffect {
  EffectKind kind;
  uint32_t variable;  // 0 for none
  double amount;      // set: the value; step: the change; toggle: the mask
};

struct CatalogueEvent {
  uint32_t number;
  std::string name;
  EventEffect effect;
  std::string meaning;
  std::string source;
};

// A set of entries by number. One catalogue file read alone is one; the
// merged set of a run is another.
struct Catalogue {
  std::map<uint32_t, CatalogueVariable> variables;
  std::map<uint32_t, CatalogueEvent> events;

  const CatalogueVariable* variable(uint32_t number) const;
  const CatalogueEvent* event(uint32_t number) const;
  // A number outside the catalogue is an f64.
  Representation representation(uint32_t number) const;
};

// Lays `file`'s entries over `into`, each replacing the entry of the same
// kind and number. Throws HostError, "FILE:LINE: ...", when an event then
// acts on a variable that is not in the set, or toggles one that is an f64.
void merge_catalogue(Catalogue& into, const Catalogue& file);

// "f64", "s32", "bits"
const char* representation_word(Representation representation);
