// The variables the viewer offers to set and inspect lists: every variable
// that the gauge's element records name, in drawing order, then the
// free-standing ones the gauge looks up itself (known once it has been
// initialized), then those the events of its mouse list act on; each as
// model/used_variable.h gives it, told the readings the gauge's needles
// mark for it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/used_variable.h"
#include "records/mouse_list.h"
#include "records/record_graph.h"

// `also_used`: numbers beyond the records' own, in order.
std::vector<UsedVariable> used_variables(const GaugeGraph& gauge, const std::vector<uint32_t>& also_used,
                                           const Catalogue& catalogue);

// The free-standing variables an installed gauge has looked up, then those
// that the events of its mouse list act on, as the catalogue says.
std::vector<uint32_t> variables_looked_up_or_acted_on(const std::vector<uint32_t>& looked_up,
                                                      const MouseTree* mouse_tree, const Catalogue& catalogue);
