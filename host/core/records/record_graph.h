// The validated record graph of one gauge: its header, its name and every
// element of its tree in drawing order (each element before its children).
// validate_gauge checks the whole graph against the module image before
// gaugehost calls anything of the gauge: every record, list, string and
// scale table inside one section, its end included; every routine in code;
// a tree with no element reached twice; every count within the host's
// limits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "element_records.h"
#include "module_records.h"
#include "records/element_kinds.h"
#include "records/module_image.h"
#include "records/record_checks.h"

struct ElementNode {
  ElementHeader* element;
  const ElementKind* kind;  // the entry of element->kind
  int parent;  // index in GaugeGraph::elements, -1 for the root
  int depth;   // 0 for the root
};

struct GaugeGraph {
  GaugeHeader* header;
  std::string name;
  std::vector<ElementNode> elements;  // drawing order, root first

  StaticElement* root() const { return reinterpret_cast<StaticElement*>(elements[0].element); }
};

struct ModuleGraph {
  ModuleLinkage* linkage;
  ImportEntry* services_entry;  // the ImportTable entry with id 0x0F
  std::vector<GaugeGraph> gauges;
};

// `linkage` and `import_table` are the addresses of the module's two exports.
ModuleGraph validate_module(const ModuleImage& image, void* linkage, void* import_table);
GaugeGraph validate_gauge(const ModuleImage& image, GaugeHeader* header);
