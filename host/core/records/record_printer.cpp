/*
 * Turns validated records into indented text, one string per element or mouse tree.
 * describe_element writes the fields common to all elements, then hands the same RecordLines to
 * the kind's describe routine for the rest. Both functions follow pointers without checking them,
 * so the records must have passed validation first.
 */
#include "records/record_printer.h"

#include "base/number_text.h"

std::string describe_element(const ElementNode& node, int indent, const Catalogue& catalogue) {
  RecordLines line{&catalogue, {}};
  const ElementHeader* e = node.element;
  int d = node.depth + indent;
  line(d, element_label(e));
  // The element's label stays at its own depth; its fields and the kind's lines go one level
  // deeper.
  ++d;
  line(d, "resource_id " + hex(e->resource_id) + ", position (" + std::to_string(e->position.x) + ", " +
              std::to_string(e->position.y) + "), offset (" + std::to_string(e->offset.x) + ", " +
              std::to_string(e->offset.y) + ")");
  line(d, "owner " + address_text(e->owner) + ", image_flags " + hex(e->image_flags) + ", child_list " + address_text(e->child_list));
  if (e->failure_list) {
    std::string failures = "failure_list " + address_text(e->failure_list) + ":";
    // Has no bound of its own: it stops only at the all-zero entry, which validate_gauge has made
    // sure exists.
    for (const FailureEntry* f = e->failure_list; f->key || f->action || f->reserved_8; ++f)
      failures += " (key " + std::to_string(f->key) + ", action " + std::to_string(f->action) + ")";
    line(d, failures);
  }
  node.kind->describe(e, d, line);
  return line.text;
}

namespace {

const char* mouse_kind(uint32_t kind) {
  return kind == kMouseRegion ? "region" : kind == kMouseEventArea ? "event area" : "entry";
}

}  // namespace

std::string describe_mouse_tree(const MouseTree& tree, int indent) {
  // The null catalogue is never read here, because adding a line uses only the text and no
  // variable is named.
  RecordLines line{nullptr, {}};
  line(indent, "mouse list, " + std::to_string(tree.entry_count) + " entries:");
  for (const MouseNode& m : tree.nodes) {
    const MouseArea* a = m.area;
    // Prints both the size stored in the record and the size held by the node, so the two can be
    // compared.
    line(indent + 1 + m.depth, std::string(mouse_kind(a->kind)) + " at (" + std::to_string(a->x) + ", " + std::to_string(a->y) +
                          ") " + std::to_string(a->width) + " x " + std::to_string(a->height) + " (spans " +
                          std::to_string(m.width) + " x " + std::to_string(m.height) + "), cursor " +
                          std::to_string(a->cursor) + ", help_id " + hex(a->help_id) + ", mouse_flags " +
                          hex(a->mouse_flags) + ", event_id " + hex(a->event_id) + ", handler " +
                          address_text(reinterpret_cast<const void*>(a->handler)));
  }
  return line.text;
}
