#include "records/element_kinds.h"

#include "records/kinds/kind_entries.h"

namespace {

const ElementKind* const kinds[] = {
#define ELEMENT_KIND(name) &name##_kind,
#include "records/element_kinds.def"
};

}  // namespace

const ElementKind* find_element_kind(uint32_t kind) {
  for (const ElementKind* k : kinds)
    if (k->kind == kind) return k;
  return nullptr;
}

std::string kind_name(uint32_t kind) {
  const ElementKind* k = find_element_kind(kind);
  return k ? k->name : "element of unknown kind " + std::to_string(kind);
}

size_t element_size(uint32_t kind) {
  const ElementKind* k = find_element_kind(kind);
  return k ? k->size : 0;
}

ElementVariables element_variables(ElementHeader* element) {
  ElementVariables variables{};
  // count is both the loop index and the result, so an unknown kind leaves it 0 and the range
  // empty.
  if (const ElementKind* k = find_element_kind(element->kind))
    for (; variables.count < k->variable_count; ++variables.count)
      variables.items[variables.count] = reinterpret_cast<ModuleVariable*>(reinterpret_cast<uint8_t*>(element) +
                                                                           k->variable_offsets[variables.count]);
  return variables;
}
