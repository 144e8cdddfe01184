/*
 * Walks a module's records from its two exports down to the last element and returns them as a
 * graph. validate_module checks the linkage and the import table, then calls validate_gauge for
 * each listed header, which checks the header and walks its element tree. A record's memory is
 * checked against the image before its fields are read, so the order of the checks matters. The
 * checks made here throw HostError at the first failure, so no partly checked graph is returned.
 */
#include "records/record_graph.h"

#include <set>

#include "base/number_text.h"

namespace {

void check_failure_list(const ModuleImage& image, const FailureEntry* list, const std::string& what) {
  if (!list) return;
  image.require(list, sizeof *list, what);
  for (size_t i = 0;; ++i) {
    // The end entry does not count towards the limit: with 1024 real entries it sits at index
    // 1024, which passes, and index 1025 throws.
    if (i > kMostListEntries) throw HostError(what + " has more than " + std::to_string(kMostListEntries) + " entries");
    const FailureEntry* entry = list + i;
    // Each entry is checked before it is read, because the list declares no length and only its
    // end entry tells where it stops.
    if (!image.holds(entry, sizeof *entry))
      throw HostError(what + " at " + hex(reinterpret_cast<uintptr_t>(list)) +
                      " runs past the end of its section without its all-zero end entry");
    if (entry->key == 0 && entry->action == 0 && entry->reserved_8 == 0) return;
  }
}

}  // namespace

GaugeGraph validate_gauge(const ModuleImage& image, GaugeHeader* header) {
  image.record(header, "GaugeHeader");
  GaugeGraph graph{.header = header};
  // Tested before the name and routines are used, so a header of another version is not read as if
  // it had this layout.
  if (header->version != kGaugeHeaderVersion)
    throw HostError("GaugeHeader at " + hex(reinterpret_cast<uintptr_t>(header)) + " has version " +
                    hex(header->version) + "; gaugehost reads version " + hex(kGaugeHeaderVersion));
  graph.name = image.c_string(header->name, kLongestName, "GaugeHeader name");
  const std::string at = "gauge \"" + graph.name + "\" ";
  check_optional_routine(image, reinterpret_cast<void*>(header->gauge_query), at + "gauge_query");
  image.require_routine(reinterpret_cast<void*>(header->gauge_install), at + "gauge_install");
  image.require_routine(reinterpret_cast<void*>(header->gauge_initialize), at + "gauge_initialize");
  image.require_routine(reinterpret_cast<void*>(header->gauge_update), at + "gauge_update");
  image.require_routine(reinterpret_cast<void*>(header->gauge_generate), at + "gauge_generate");
  image.require_routine(reinterpret_cast<void*>(header->gauge_draw), at + "gauge_draw");
  image.require_routine(reinterpret_cast<void*>(header->gauge_kill), at + "gauge_kill");

  image.require(header->element_list, sizeof(void*), at + "element list");
  auto roots = image.pointer_list(header->element_list, kMostListEntries, at + "element list");
  if (roots.size() != 1)
    throw HostError(at + "element list holds " + std::to_string(roots.size()) + " elements; it must hold the root alone");

  // The element limit alone would not stop a loop: revisited elements do not enlarge the set, so
  // its size would never reach the limit. The failed insert is what ends such a walk.
  std::set<const ElementHeader*> seen;
  // Depth-first, each element before its children, children in list order.
  struct Pending {
    ElementHeader* element;
    int parent;
    int depth;
  };
  // Used as a stack, which keeps the walk free of recursion, so a deep tree cannot exhaust the
  // call stack.
  std::vector<Pending> pending{{roots[0], -1, 0}};
  while (!pending.empty()) {
    Pending next = pending.back();
    pending.pop_back();
    ElementHeader* element = next.element;
    // Only the common header can be checked at first, since the full size depends on the kind
    // stored in it. The label below reads that kind, so it must follow this check; the whole
    // record is checked once the kind is known.
    image.require(element, sizeof(ElementHeader), at + "element");
    const std::string label = element_label(element);
    if (!seen.insert(element).second)
      throw HostError(label + " is reached twice from the root: the child lists share it or loop");
    if (seen.size() > kMostElements)
      throw HostError(at + "has more than " + std::to_string(kMostElements) + " elements");
    const ElementKind* kind = find_element_kind(element->kind);
    if (!kind) throw HostError(label + ": kind " + std::to_string(element->kind) + " is not an element kind");
    image.require(element, kind->size, kind->name);
    // GaugeGraph::root() casts the first element to StaticElement without a test and relies on
    // this check.
    if (next.parent < 0 && element->kind != kStaticElement)
      throw HostError("the root " + label + " is not a StaticElement");
    if (!kind->has_bitmap && element->resource_id != kNoResource)
      throw HostError(label + " names bitmap " + hex(element->resource_id) + "; a " + kind->name + " has none");
    if (kind->has_bitmap && element->resource_id == kNoResource) throw HostError(label + " names no bitmap");
    check_failure_list(image, element->failure_list, label + " failure list");
    kind->check(image, element, label);

    // Taken before the push, so it is this element's own position, which its children store as
    // their parent.
    int index = static_cast<int>(graph.elements.size());
    graph.elements.push_back({element, kind, next.parent, next.depth});
    if (element->child_list) {
      image.require(element->child_list, sizeof(void*), label + " child list");
      auto children = image.pointer_list(element->child_list, kMostListEntries, label + " child list");
      if (children.empty()) throw HostError(label + " has an empty child list; an element without children has none");
      // Pushed last to first because the stack pops the newest entry first. For children A and B,
      // B goes on before A, so A and everything below it are recorded before B.
      for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({*it, index, next.depth + 1});
    }
  }
  return graph;
}

ModuleGraph validate_module(const ModuleImage& image, void* linkage_export, void* import_export) {
  ModuleGraph module{};
  auto* linkage = image.record(static_cast<ModuleLinkage*>(linkage_export), "Linkage");
  if (linkage->identifier != kModuleLinkageId)
    throw HostError("Linkage has identifier " + hex(linkage->identifier) + "; gaugehost reads " + hex(kModuleLinkageId));
  image.require_routine(reinterpret_cast<void*>(linkage->module_init), "Linkage module_init");
  image.require_routine(reinterpret_cast<void*>(linkage->module_deinit), "Linkage module_deinit");
  module.linkage = linkage;

  auto* imports = image.record(static_cast<ImportEntry*>(import_export), "ImportTable");
  for (size_t i = 0;; ++i) {
    if (i > kMostListEntries) throw HostError("ImportTable has more than " + std::to_string(kMostListEntries) + " entries");
    ImportEntry* entry = imports + i;
    if (!image.holds(entry, sizeof *entry))
      throw HostError("ImportTable runs past the end of its section without its all-zero end entry");
    // Both fields must be zero to end the table; an entry with id 0 and a pointer is passed over.
    if (entry->id == 0 && entry->pointer == nullptr) break;
    // The first matching entry wins. The loop still runs on, so that the rest of the table and its
    // end entry are checked too.
    if (entry->id == kPanelServicesImportId && !module.services_entry) module.services_entry = entry;
  }
  if (!module.services_entry) throw HostError("ImportTable has no entry with id 0x0F for the panel services");

  auto headers = image.pointer_list(linkage->gauges, kMostListEntries, "Linkage gauge list");
  if (headers.empty()) throw HostError("Linkage lists no gauge");
  for (GaugeHeader* header : headers) module.gauges.push_back(validate_gauge(image, header));
  return module;
}
