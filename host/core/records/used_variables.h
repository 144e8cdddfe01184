// The variables the viewer offers to set and inspect lists: every variable
// that the gauge's element records name, in drawing order, then the
// free-standing ones the gauge looks up itself (known once it has been
// initialized), then those the events of its mouse list act on. Each comes
// with what the catalogue says of it and a range for its slider: the
// catalogue's, else the span of the scale tables of the needles that show
// it, else -100 to 100.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "records/mouse_list.h"
#include "records/record_graph.h"

struct UsedVariable {
  uint32_t number;
  std::string name;     // the catalogue's name, or "variable 0xNN"
  std::string meaning;  // the catalogue's meaning, empty when unknown
  std::string unit;
  double low, high, step;  // the slider's range and a key's step
  bool bit_set;            // shown in hex
  Representation representation;
  std::string source;  // where the catalogue states it; empty outside it
};

// `also_used`: numbers beyond the records' own, in order.
std::vector<UsedVariable> used_variables(const GaugeGraph& gauge, const std::vector<uint32_t>& also_used,
                                           const Catalogue& catalogue);

// The free-standing variables an installed gauge has looked up, then those
// that the events of its mouse list act on, as the catalogue says.
std::vector<uint32_t> variables_looked_up_or_acted_on(const std::vector<uint32_t>& looked_up,
                                                      const MouseTree* mouse_tree, const Catalogue& catalogue);
