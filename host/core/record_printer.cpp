/*
 * Turns gauge records into indented text. describe_element prints the fields common to elements,
 * then picks the record type from the kind and prints that kind's own; describe_mouse_tree prints
 * one line per node of a mouse list. Both build their text in a local Lines and return it,
 * changing no record. Failure lists and scale tables are read through pointers in the records
 * without checks here, so the graph must have been validated first.
 */
#include "record_printer.h"

#include <cstring>

#include "variable_catalogue.h"

namespace {

std::string address(const void* p) { return hex(reinterpret_cast<uintptr_t>(p)); }

// One line of `depth` levels.
struct Lines {
  std::string text;
  // Two spaces per level: depth 3 puts six before the text. A negative depth would become a huge
  // size_t.
  void operator()(int depth, const std::string& line) { text.append(size_t(depth) * 2, ' ').append(line).append("\n"); }
};

std::string variable_text(const ModuleVariable& v) {
  if (v.variable_id == 0) return "variable_id 0 (none)";
  // A missing catalogue entry is not an error: the id is printed as not catalogued and the value
  // still follows.
  const VariableInfo* info = find_variable(v.variable_id);
  return "variable_id " + hex(v.variable_id) + (info ? std::string(" ") + info->name : std::string(" (not catalogued)")) +
         ", value " + (representation_of(v.variable_id) == Representation::s32 ? std::to_string(variable_s32(v)) + " (s32)"
                                                                                  : std::to_string(variable_f64(v)) + " (f64)");
}

}  // namespace

std::string describe_element(const ElementNode& node, int indent) {
  Lines line;
  const ElementHeader* e = node.element;
  // The caller's indent shifts the whole element: a node at depth 2 with indent 1 has its own line
  // at level 3 and its fields at level 4.
  int d = node.depth + indent;
  line(d, element_label(e));
  ++d;
  line(d, "resource_id " + hex(e->resource_id) + ", position (" + std::to_string(e->position.x) + ", " +
              std::to_string(e->position.y) + "), offset (" + std::to_string(e->offset.x) + ", " +
              std::to_string(e->offset.y) + ")");
  line(d, "owner " + address(e->owner) + ", image_flags " + hex(e->image_flags) + ", child_list " + address(e->child_list));
  if (e->failure_list) {
    std::string failures = "failure_list " + address(e->failure_list) + ":";
    // The list has no count; it ends at the entry whose three fields are all zero. An entry with
    // only reserved_8 set is still listed, as key 0, action 0.
    for (const FailureEntry* f = e->failure_list; f->key || f->action || f->reserved_8; ++f)
      failures += " (key " + std::to_string(f->key) + ", action " + std::to_string(f->action) + ")";
    line(d, failures);
  }
  // The kind decides which record the header is the start of, so each cast is valid only under its
  // own case. An unlisted kind adds no lines.
  switch (e->kind) {
    case kStaticElement:
      line(d, "host_image " + address(reinterpret_cast<const StaticElement*>(e)->host_image));
      break;
    case kNeedleElement: {
      auto* n = reinterpret_cast<const NeedleElement*>(e);
      line(d, variable_text(n->variable));
      line(d, "callback " + address(reinterpret_cast<const void*>(n->callback)) + ", reference_point (" +
                  std::to_string(n->reference_point.x) + ", " + std::to_string(n->reference_point.y) +
                  "), needle_setting " + std::to_string(n->needle_setting));
      line(d, "scale_table " + address(n->scale_table) + ", scale_count " + std::to_string(n->scale_count));
      // The points go one level deeper than the table's line; a scale_count of 0 never touches
      // scale_table.
      for (uint32_t i = 0; i < n->scale_count; ++i)
        line(d + 1, "(" + std::to_string(n->scale_table[i].x) + ", " + std::to_string(n->scale_table[i].y) +
                        ") value " + std::to_string(n->scale_table[i].value));
      break;
    }
    case kStringElement: {
      auto* s = reinterpret_cast<const StringElement*>(e);
      for (const ModuleVariable& v : s->variables) line(d, variable_text(v));
      // font_face may fill all 32 bytes without a NUL; the zeroed 33rd byte ends the string.
      char face[33] = {};
      std::memcpy(face, s->font_face, 32);
      line(d, "callback " + address(reinterpret_cast<const void*>(s->callback)) + ", text_buffer " +
                  address(s->text_buffer) + ", box " + std::to_string(s->width) + " x " + std::to_string(s->height));
      line(d, "text_colour " + hex(s->text_colour) + ", background_colour " + hex(s->background_colour) +
                  ", third_colour " + hex(s->third_colour));
      line(d, "font \"" + std::string(face) + "\", weight " + std::to_string(s->font_weight) + ", charset " +
                  std::to_string(s->charset) + ", text_format " + hex(s->text_format) + ", char_count " +
                  std::to_string(s->char_count));
      break;
    }
    case kSliderElement: {
      auto* s = reinterpret_cast<const SliderElement*>(e);
      line(d, "x_axis " + variable_text(s->x_axis.variable) + ", scale " + std::to_string(s->x_axis.scale));
      line(d, "y_axis " + variable_text(s->y_axis.variable) + ", scale " + std::to_string(s->y_axis.scale));
      break;
    }
    case kIconElement: {
      auto* i = reinterpret_cast<const IconElement*>(e);
      line(d, variable_text(i->variable));
      line(d, "callback " + address(reinterpret_cast<const void*>(i->callback)) + ", icon_setting " +
                  std::to_string(i->icon_setting) + ", state_count " + std::to_string(i->state_count));
      break;
    }
  }
  return line.text;
}

namespace {

const char* mouse_kind(uint32_t kind) {
  // A kind that is neither is printed as a plain entry rather than refused.
  return kind == kMouseRegion ? "region" : kind == kMouseEventArea ? "event area" : "entry";
}

}  // namespace

std::string describe_mouse_tree(const MouseTree& tree, int indent) {
  Lines line;
  line(indent, "mouse list, " + std::to_string(tree.entry_count) + " entries:");
  for (const MouseNode& m : tree.nodes) {
    const MouseArea* a = m.area;
    // Prints the size in the record and, after "spans", the size held by the node. Nodes at depth
    // 0 sit one level below the heading.
    line(indent + 1 + m.depth, std::string(mouse_kind(a->kind)) + " at (" + std::to_string(a->x) + ", " + std::to_string(a->y) +
                          ") " + std::to_string(a->width) + " x " + std::to_string(a->height) + " (spans " +
                          std::to_string(m.width) + " x " + std::to_string(m.height) + "), cursor " +
                          std::to_string(a->cursor) + ", help_id " + hex(a->help_id) + ", mouse_flags " +
                          hex(a->mouse_flags) + ", event_id " + hex(a->event_id) + ", handler " +
                          address(reinterpret_cast<const void*>(a->handler)));
  }
  return line.text;
}
