// A gauge's element tree checked against a short table of what its author
// meant: for each element, parent first and children in list order, its
// depth, kind and variable. Every element is also held to what any gauge's
// must be: owned by the gauge's header, a bitmap's image flags on exactly
// the elements that name a bitmap, nothing in the fields the host fills, a
// callback where the kind needs one, a needle's scale (where it has one:
// else its callback turns it) running one way with the host's angles 0.0,
// an icon with states, a string with room for its text. The values
// themselves are the author's; the tests of the shipped gauges pin them
// byte for byte (expect_record).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "element_records.h"
#include "module_records.h"

struct ElementCase {
  const char* role;
  int depth;             // 0 the root, 1 its children, ...
  uint32_t kind;         // kStaticElement, kNeedleElement, ...
  uint32_t variable_id;  // the variable it shows; 0 for a static
};

void expect_element_tree(const GaugeHeader& header, const ElementCase* cases, size_t count);
template <size_t N>
void expect_element_tree(const GaugeHeader& header, const ElementCase (&cases)[N]) {
  expect_element_tree(header, cases, N);
}

// Every element of the tree held to what any gauge's must be (as above),
// whatever the gauge: the check every gauge's record tests make.
void expect_well_formed_tree(const GaugeHeader& header);

// Every element of the tree, parent first, children in list order.
std::vector<const ElementHeader*> tree_elements(const GaugeHeader& header);

// The needle elements' scale tables, in the order of the tree.
std::vector<const NeedleElement*> tree_needles(const GaugeHeader& header);
