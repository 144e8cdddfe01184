// What the host does to show an element of a kind, stated once per kind:
// the routines that install, update and draw it, and what it covers and
// reads as it stands. Each kind's drawer is a record of its own in kinds/,
// beside its record entry in records/kinds/ (records/element_kind.h); the
// kinds are listed in records/element_kinds.def.
#pragma once
#include <cstdint>
#include <string_view>

#include "element_records.h"

class ElementResources;
class SimulatorModel;
struct Bitmap;
struct Canvas;
struct ElementState;

// A box of the canvas and the bitmap that fills it; null for a box filled
// with one colour.
struct DrawnBox {
  const Bitmap* bitmap;
  int32_t x, y, width, height;
};

struct ElementDrawer {
  uint32_t kind;

  // install: loads what the element draws and points the record at the
  // host's storage for this installation.
  void (*install)(ElementResources& host, ElementHeader* element, ElementState& state);
  // update, after the element's variables are refreshed from the model:
  // calls the element's callback and keeps what it shows; `model` reads
  // the variables in their representation.
  void (*update)(const SimulatorModel& model, ElementHeader* element, ElementState& state);
  // plot: draws what update kept onto the canvas.
  void (*draw)(ElementResources& host, Canvas& canvas, ElementHeader* element, ElementState& state);
  // What the element covers on the canvas as it stands in its record, before
  // any value moves or turns it: what bench copies for its floor.
  DrawnBox (*drawn_box)(const ElementResources& host, const ElementHeader* element);
  // The text outside the record that draw reads (a string's, up to its
  // end), so that plot can tell a picture that stands as it was; null for
  // a kind that reads none.
  std::string_view (*drawn_text)(const ElementHeader* element, const ElementState& state);
};
