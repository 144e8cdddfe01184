/*
 * Finds the module's records once, in the constructor, and keeps for each its address, size and a
 * copy of its bytes. Later calls never walk the module again: take refreshes the copies and
 * first_change compares live memory with them. The regions only point at the module's records, so
 * those must outlive the snapshot. A caller lets a routine run between take and first_change.
 */
#include "module_snapshot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

size_t element_size(uint32_t kind) {
  switch (kind) {
    case 0: return sizeof(StaticElement);
    case 1: return sizeof(NeedleElement);
    case 2: return sizeof(StringElement);
    case 3: return sizeof(SliderElement);
    case 4: return sizeof(IconElement);
    // A kind without a case here is recorded by its common header alone.
    default: return sizeof(ElementHeader);
  }
}

bool all_zero(const FailureEntry& e) { return e.key == 0 && e.action == 0 && e.reserved_8 == 0; }

}  // namespace

ModuleSnapshot::ModuleSnapshot(const ModuleLinkage* linkage, const ImportEntry* import_table,
                               const MouseArea* mouse_list,
                               std::initializer_list<const ModuleVariable*> variables) {
  add("Linkage", linkage, sizeof *linkage);
  // The count starts at 1 to take in the end entry: two imports and the end entry give 3, so a
  // write over the terminator is seen too.
  size_t import_count = 1;
  while (import_table[import_count - 1].id != 0 || import_table[import_count - 1].pointer != nullptr)
    ++import_count;
  add("ImportTable", import_table, import_count * sizeof *import_table);

  for (const GaugeHeader* const* g = linkage->gauges; *g != nullptr; ++g) {
    const GaugeHeader* header = *g;
    add("GaugeHeader", header, sizeof *header);
    add("gauge name", header->name, std::strlen(header->name) + 1);
    size_t count = 0;
    while (header->element_list[count] != nullptr) ++count;
    // The list holds pointers; its size is that of its pointers.
    add("element list", header->element_list,
        (count + 1) * sizeof header->element_list[0]);  // NOLINT(bugprone-sizeof-expression)
    // Each element's name grows with its path, so "root/0/2 element" is the third child of the
    // root's first child.
    for (size_t i = 0; i < count; ++i) add_element_tree("root", header->element_list[i]);
  }

  size_t area_count = 1;
  while (mouse_list[area_count - 1].kind != 0) ++area_count;
  add("mouse list", mouse_list, area_count * sizeof *mouse_list);
  for (const ModuleVariable* v : variables) add("module variable", v, sizeof *v);
  take();
}

// Regions are told apart by start address alone, and the first name and size recorded for an
// address stay.
void ModuleSnapshot::add(std::string name, const void* start, size_t size) {
  auto* bytes = static_cast<const uint8_t*>(start);
  // Elements shared between lists are recorded once.
  for (const Region& r : regions_)
    if (r.start == bytes) return;
  regions_.push_back({std::move(name), bytes, size, {}});
}

void ModuleSnapshot::add_element_tree(const std::string& name, const ElementHeader* element) {
  add(name + " element", element, element_size(element->kind));
  if (element->kind == 1) {
    auto* needle = reinterpret_cast<const NeedleElement*>(element);
    if (needle->scale_table != nullptr)
      add(name + " scale table", needle->scale_table, needle->scale_count * sizeof(ScalePoint));
  }
  if (element->failure_list != nullptr) {
    // At least one entry is read, because the all-zero entry that ends the list is part of the
    // region.
    size_t n = 1;
    while (!all_zero(element->failure_list[n - 1])) ++n;
    add(name + " failure list", element->failure_list, n * sizeof(FailureEntry));
  }
  if (element->child_list != nullptr) {
    size_t n = 0;
    while (element->child_list[n] != nullptr) ++n;
    add(name + " child list", element->child_list,
        (n + 1) * sizeof element->child_list[0]);  // NOLINT(bugprone-sizeof-expression)
    for (size_t i = 0; i < n; ++i)
      add_element_tree(name + "/" + std::to_string(i), element->child_list[i]);
  }
}

void ModuleSnapshot::take() {
  for (Region& r : regions_) r.copy.assign(r.start, r.start + r.size);
}

// With `allowed` at byte 12 of a region and a size of 8, bytes 12 to 19 are passed over and a
// change in byte 20 is reported. A null `allowed` excuses nothing. Regions are searched in the
// order they were recorded, so the parent's change is named before its child's.
std::string ModuleSnapshot::first_change(const void* allowed, size_t allowed_size) const {
  auto* allowed_start = static_cast<const uint8_t*>(allowed);
  for (const Region& r : regions_) {
    if (std::memcmp(r.start, r.copy.data(), r.size) == 0) continue;
    for (size_t i = 0; i < r.size; ++i) {
      const uint8_t* at = r.start + i;
      if (allowed_start != nullptr && at >= allowed_start && at < allowed_start + allowed_size)
        continue;
      if (*at != r.copy[i]) {
        char text[160];
        std::snprintf(text, sizeof text, "%s, byte %zu: expected 0x%02x, got 0x%02x",
                      r.name.c_str(), i, r.copy[i], *at);
        return text;
      }
    }
  }
  return "";
}
