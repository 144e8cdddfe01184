// The text `gaugehost inspect` prints for a gauge's records: each element
// with every field the host reads, its variables by catalogue name, scale
// table and failure list; and each entry of the mouse list with the size it
// spans. Lines end with '\n' and are indented two spaces per level, the
// element's own line at its depth in the tree plus `indent`.
#pragma once
#include <string>

#include "catalogue.h"
#include "element_records.h"
#include "mouse_list.h"
#include "record_graph.h"

// Variables are named as `catalogue` names them.
std::string describe_element(const ElementNode& node, int indent, const Catalogue& catalogue);

// For the kinds' describe routines (element_kinds.h).
struct RecordLines {
  const Catalogue* catalogue;  // names the variables
  std::string text;
  // One line at `depth` levels.
  void operator()(int depth, const std::string& line);
};
// "0x1000C2A0"
std::string address_text(const void* address);
// "variable_id 0x89 front_engine_fuel_flow, value 12.5 (f64)"
std::string variable_text(const ModuleVariable& variable, const Catalogue& catalogue);
std::string describe_mouse_tree(const MouseTree& tree, int indent);
