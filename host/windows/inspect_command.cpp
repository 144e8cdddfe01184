/*
 * Opens a module and prints its records as an indented report: the module's tables, each gauge
 * with its elements, the mouse list, the bitmap resources and the version resource. The session's
 * constructor has already run module_init, gauge_install and gauge_initialize, and no tick
 * follows, so the values shown are those before a first frame. The helpers turn one record into
 * lines each and share nothing but line, which sets the indent.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "gauge_lifecycle.h"
#include "variable_catalogue.h"

namespace {

// Pointers are printed as numbers through hex, so a null pointer comes out as the hex of 0.
std::string address(const void* p) { return hex(reinterpret_cast<uintptr_t>(p)); }

// The field width is an argument, depth * 2: level 1 is indented by two columns and level 3 by
// six.
void line(int depth, const std::string& text) { std::printf("%*s%s\n", depth * 2, "", text.c_str()); }

// The id decides how the value is read: representation_of picks the s32 or the f64 reader, whether
// or not the catalogue knows the id. The suffix tells the reader which one was used.
std::string variable_text(const ModuleVariable& v) {
  // Id 0 means no variable, so neither the catalogue nor the value is consulted.
  if (v.variable_id == 0) return "variable_id 0 (none)";
  const VariableInfo* info = find_variable(v.variable_id);
  return "variable_id " + hex(v.variable_id) + (info ? std::string(" ") + info->name : std::string(" (not catalogued)")) +
         ", value " + (representation_of(v.variable_id) == Representation::s32 ? std::to_string(variable_s32(v)) + " (s32)"
                                                                                  : std::to_string(variable_f64(v)) + " (f64)");
}

// Prints the fields common to every element, then those of its kind. The header is the start of
// the larger record, so e->kind must be checked before the pointer is cast to that record's type.
void print_element(const ElementNode& node) {
  const ElementHeader* e = node.element;
  // Gauge headers stand at level 1, so a node of depth 0 starts at level 2, four columns in; its
  // details go one level deeper.
  int d = node.depth + 2;
  line(d, element_label(e));
  ++d;
  line(d, "resource_id " + hex(e->resource_id) + ", position (" + std::to_string(e->position.x) + ", " +
              std::to_string(e->position.y) + "), offset (" + std::to_string(e->offset.x) + ", " +
              std::to_string(e->offset.y) + ")");
  line(d, "owner " + address(e->owner) + ", image_flags " + hex(e->image_flags) + ", child_list " + address(e->child_list));
  if (e->failure_list) {
    std::string failures = "failure_list " + address(e->failure_list) + ":";
    // The list has no count. It ends at an entry whose key, action and reserved_8 are all 0, so an
    // entry with key 0 and action 3 is still printed.
    for (const FailureEntry* f = e->failure_list; f->key || f->action || f->reserved_8; ++f)
      failures += " (key " + std::to_string(f->key) + ", action " + std::to_string(f->action) + ")";
    line(d, failures);
  }
  // There is no default case: an element of another kind gets only the common lines above.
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
      // scale_count alone bounds the table; with a count of 0 no point is read.
      for (uint32_t i = 0; i < n->scale_count; ++i)
        line(d + 1, "(" + std::to_string(n->scale_table[i].x) + ", " + std::to_string(n->scale_table[i].y) +
                        ") value " + std::to_string(n->scale_table[i].value));
      break;
    }
    case kStringElement: {
      auto* s = reinterpret_cast<const StringElement*>(e);
      // A string element holds an array of variables, and each gets its own line, unused ones
      // showing as id 0.
      for (const ModuleVariable& v : s->variables) line(d, variable_text(v));
      // One byte more than the 32 copied, so a name that fills its field is still terminated.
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
      // Each axis has a variable and a scale of its own, so an axis that does not move shows
      // variable_id 0 when its record names none.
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
}

// A kind that is neither a region nor an event area still gets a word, so the report goes on.
const char* mouse_kind(uint32_t kind) {
  return kind == kMouseRegion ? "region" : kind == kMouseEventArea ? "event area" : "entry";
}

// Reads the version data from the file at path, in three steps: the fixed version, the list of
// translations, and the named strings of each translation. A missing part ends the function or is
// passed over, and the rest of the command is unaffected.
void print_version(const std::string& path) {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (!size) {
    line(1, "no version resource");
    return;
  }
  // Holds the whole resource. fixed, translations and value below are pointers into it, not
  // copies.
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // Each 32-bit half packs two numbers, high word first: an MS half of 0x00060001 prints as "6.1".
  if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed)
    line(1, "fixed file version " + std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) +
                "." + std::to_string(LOWORD(fixed->dwFileVersionLS)));
  struct Translation {
    WORD language, code_page;
  }* translations = nullptr;
  if (!VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length))
    return;
  // The length comes back in bytes, so it is divided by the four bytes of a pair; a trailing part
  // of a pair is ignored.
  for (UINT t = 0; t < length / sizeof(Translation); ++t) {
    char block[64];
    // Both numbers are padded to four hex digits because the block's name has exactly eight:
    // 0x0407 and 0x04e4 give "040704e4".
    std::snprintf(block, sizeof block, "%04x%04x", translations[t].language, translations[t].code_page);
    line(1, std::string("strings ") + block + ":");
    for (const char* name : {"FileVersion", "ProductVersion", "FileDescription", "ProductName", "CompanyName",
                             "LegalCopyright", "InternalName", "OriginalFilename"}) {
      char* value = nullptr;
      UINT value_length = 0;
      std::string query = std::string("\\StringFileInfo\\") + block + "\\" + name;
      // A string that this translation lacks prints no line. The length given bounds the search
      // for the terminator.
      if (VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &value_length) && value)
        line(2, std::string(name) + " \"" + std::string(value, strnlen(value, value_length)) + "\"");
    }
  }
}

}  // namespace

int inspect_command(const CommandLine& command_line) {
  SimulatorModel model;
  // The constructor throws HostError for a module it cannot validate or install, so nothing is
  // printed for one.
  GaugeSession session(command_line.operand(), model);
  const ModuleGraph& graph = session.graph();
  std::printf("module %s\n", session.module().module().path().c_str());
  line(1, "image " + hex(session.module().module().image().base()) + ", " + std::to_string(session.module().module().image().size()) +
              " bytes");
  line(1, "Linkage " + address(graph.linkage) + ": identifier " + hex(graph.linkage->identifier) + ", module_init " +
              address(reinterpret_cast<void*>(graph.linkage->module_init)) + ", module_deinit " +
              address(reinterpret_cast<void*>(graph.linkage->module_deinit)) + ", " +
              std::to_string(graph.gauges.size()) + " gauge(s)");
  line(1, "ImportTable " + address(session.module().module().import_table()) + ": panel services entry id " +
              hex(graph.services_entry->id));
  // Every gauge in the graph is listed, though the session installs only the first.
  for (const GaugeGraph& gauge : graph.gauges) {
    const GaugeHeader* h = gauge.header;
    line(1, "GaugeHeader " + address(h) + " \"" + gauge.name + "\": version " + hex(h->version) + ", size " +
                std::to_string(h->size_mm) + " mm, " + std::to_string(gauge.elements.size()) + " element(s)");
    for (const ElementNode& node : gauge.elements) {
      print_element(node);
    }
  }
  // The tree is the one the session's host was given during gauge_install. The constructor throws
  // when there is none, so it can be dereferenced here.
  const auto& tree = session.host().mouse_tree();
  line(1, "mouse list, " + std::to_string(tree->entry_count) + " entries:");
  for (const MouseNode& m : tree->nodes) {
    const MouseArea* a = m.area;
    // The record's own width and height come first; those after "spans" are the ones the tree's
    // node holds. Nesting shows in the indent: a node of depth 1 is printed at level 3.
    line(2 + m.depth, std::string(mouse_kind(a->kind)) + " at (" + std::to_string(a->x) + ", " + std::to_string(a->y) +
                          ") " + std::to_string(a->width) + " x " + std::to_string(a->height) + " (spans " +
                          std::to_string(m.width) + " x " + std::to_string(m.height) + "), cursor " +
                          std::to_string(a->cursor) + ", help_id " + hex(a->help_id) + ", mouse_flags " +
                          hex(a->mouse_flags) + ", event_id " + hex(a->event_id) + ", handler " +
                          address(reinterpret_cast<const void*>(a->handler)));
  }
  line(1, "bitmap resources:");
  for (const auto& entry : session.module().bitmaps().list()) {
    std::string text = hex(entry.resource_id) + ": " + std::to_string(entry.size) + " bytes";
    // Caught for each bitmap by itself, so one that cannot be read gets the reason on its line and
    // the others are still listed.
    try {
      Picture p = session.module().bitmaps().load(entry.resource_id);
      text += ", " + std::to_string(p.width) + " x " + std::to_string(p.height) + " pixels";
    } catch (const HostError& e) {
      text += std::string(", unreadable: ") + e.what();
    }
    line(2, text);
  }
  line(1, "version resource:");
  print_version(session.module().module().path());
  return 0;
}
