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

#include "element_kinds.h"
#include "element_records.h"
#include "module_image.h"
#include "module_records.h"

// Limits past which a module is taken as broken rather than large.
inline constexpr size_t kMostElements = 1024;
inline constexpr size_t kMostListEntries = 1024;
inline constexpr size_t kMostScalePoints = 1024;
inline constexpr uint32_t kMostIconStates = 16;
// A gauge shows a few characters; a string declaring more is broken.
inline constexpr uint32_t kMostStringCharacters = 4096;
inline constexpr size_t kLongestName = 255;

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

// How an element is named in messages: its kind and address.
std::string element_label(const ElementHeader* element);

// A routine the record may leave null; when it names one, it must lie in
// code. Throws HostError naming `what`.
void check_optional_routine(const ModuleImage& image, const void* routine, const std::string& what);
