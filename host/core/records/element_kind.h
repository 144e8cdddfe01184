// What the host knows of an element kind, stated once per kind: its
// record's name and size, where in the record its variables lie, whether it
// names a bitmap, and the routines that check, print, install, update and
// draw it. Each kind's entry is a record of its own in kinds/; the list of
// kinds and the lookups through it are element_kinds.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "element_records.h"

class ElementResources;
class ModuleImage;
class SimulatorModel;
struct Canvas;
struct Bitmap;
struct ElementState;
struct RecordLines;

// A scale table and the variable whose values it places.
struct ElementScale {
  uint32_t variable_id;
  const ScalePoint* points;  // null when the element has no table
  uint32_t count;
};

// A box of the canvas and the bitmap that fills it; null for a box filled
// with one colour.
struct DrawnBox {
  const Bitmap* bitmap;
  int32_t x, y, width, height;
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
  // install: loads what the element draws and points the record at the
  // host's storage for this installation.
  void (*install)(ElementResources& host, ElementHeader* element, ElementState& state);
  // update, after the element's variables are refreshed from the model:
  // calls the element's callback and keeps what it shows; `model` reads
  // the variables in their representation.
  void (*update)(const SimulatorModel& model, ElementHeader* element, ElementState& state);
  // plot: draws what update kept onto the canvas.
  void (*draw)(ElementResources& host, Canvas& canvas, ElementHeader* element, ElementState& state);
  // The scale table through which the element shows a variable; null for
  // a kind that has none.
  ElementScale (*scale)(const ElementHeader* element);
  // What the element covers on the canvas as it stands in its record, before
  // any value moves or turns it: what bench copies for its floor.
  DrawnBox (*drawn_box)(const ElementResources& host, const ElementHeader* element);
  // The text outside the record that draw reads (a string's, up to its
  // end), so that plot can tell a picture that stands as it was; null for
  // a kind that reads none.
  std::string_view (*drawn_text)(const ElementHeader* element, const ElementState& state);
};
