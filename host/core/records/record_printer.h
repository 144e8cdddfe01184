// The text `gaugehost inspect` prints for a gauge's records: each element
// with every field the host reads, its variables by catalogue name, scale
// table and failure list; and each entry of the mouse list with the size it
// spans. Lines end with '\n' and are indented two spaces per level, the
// element's own line at its depth in the tree plus `indent`.
#pragma once
#include <string>

#include "records/mouse_list.h"
#include "records/record_graph.h"
#include "records/record_lines.h"

// Variables are named as `catalogue` names them.
std::string describe_element(const ElementNode& node, int indent, const Catalogue& catalogue);

std::string describe_mouse_tree(const MouseTree& tree, int indent);
