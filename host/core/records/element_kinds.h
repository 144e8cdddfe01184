// The list of element kinds (element_kinds.def) and what the rest of the
// host reads through it. Only the tree's rule that its root is a static
// names a kind; everything else goes through these entries.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "element_records.h"
#include "records/element_kind.h"

// The kind's entry, or null for a kind that is none of the five.
const ElementKind* find_element_kind(uint32_t kind);

// "NeedleElement", or "element of unknown kind 9".
std::string kind_name(uint32_t kind);
// The record's size in bytes; 0 for an unknown kind.
size_t element_size(uint32_t kind);

// The variables an element's record holds (whether or not they name a
// simulator variable), in record order; none for an unknown kind. Made
// every frame, so it allocates nothing.
struct ElementVariables {
  ModuleVariable* items[3];
  uint8_t count;
  ModuleVariable* const* begin() const { return items; }
  ModuleVariable* const* end() const { return items + count; }
};
ElementVariables element_variables(ElementHeader* element);
