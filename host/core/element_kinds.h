// What the host knows of each element kind, stated once: its record's name
// and size, and where in the record the variables it names lie.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
// simulator variable); none for an unknown kind.
std::vector<ModuleVariable*> element_variables(ElementHeader* element);
