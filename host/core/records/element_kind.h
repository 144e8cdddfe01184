// What the host knows of an element kind's record, stated once per kind:
// its name and size, where in the record its variables lie, whether it
// names a bitmap, its scale table, and the routines that check and print
// it. Each kind's entry is a record of its own in kinds/; the list of kinds
// and the lookups through it are element_kinds.h. What the host does to
// show an element of the kind is its drawer (elements/element_drawer.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "element_records.h"

class ModuleImage;
struct RecordLines;

// A scale table and the variable whose values it places.
struct ElementScale {
  uint32_t variable_id;
  const ScalePoint* points;  // null when the element has no table
  uint32_t count;
};

struct ElementKind {
  uint32_t kind;
  const char* name;
  size_t size;
  // Offsets of the element's ModuleVariable records, in record order.
  uint16_t variable_offsets[3];
  uint8_t variable_count;
  // Whether resource_id names a bitmap; a string draws text instead.
  bool has_bitmap;

  // validate_gauge, after the header's fields: the kind's own. Throws
  // HostError naming `label`.
  void (*check)(const ModuleImage& image, ElementHeader* element, const std::string& label);
  // inspect: the kind's own fields, one line each at `depth`.
  void (*describe)(const ElementHeader* element, int depth, RecordLines& lines);
  // The scale table through which the element shows a variable; null for
  // a kind that has none.
  ElementScale (*scale)(const ElementHeader* element);
};
