// What the host knows of each element kind, stated once: its record's name
// and size, and where in the record the variables it names lie.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "element_records.h"

struct ElementKind {
  uint32_t kind;
  const char* name;
  size_t size;
  // Offsets of the element's ModuleVariable records, in record order.
  uint16_t variable_offsets[3];
  uint8_t variable_count;
};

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
