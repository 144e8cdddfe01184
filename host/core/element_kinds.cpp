/*
 * Answers questions about an element kind from one constant table. The name, size and variable
 * lookups all go through find_element_kind, so an unknown kind ends in their fallbacks instead of
 * a failure.
 */
#include "element_kinds.h"

namespace {

// A slider's variables sit inside its axis records, so each offset is the axis's place plus the
// variable's place within it.
constexpr uint16_t kSliderY = offsetof(SliderElement, y_axis) + offsetof(SliderAxis, variable);
constexpr uint16_t kSliderX = offsetof(SliderElement, x_axis) + offsetof(SliderAxis, variable);
constexpr uint16_t kFirstString = offsetof(StringElement, variables);

// The last number of an entry must match its listed offsets: unlisted ones are zero, and counting
// one would yield a pointer to the start of the element.
constexpr ElementKind kinds[] = {
    {kStaticElement, "StaticElement", sizeof(StaticElement), {}, 0},
    {kNeedleElement, "NeedleElement", sizeof(NeedleElement), {offsetof(NeedleElement, variable)}, 1},
    {kStringElement, "StringElement", sizeof(StringElement),
     {kFirstString, kFirstString + sizeof(ModuleVariable), kFirstString + 2 * sizeof(ModuleVariable)}, 3},
    {kSliderElement, "SliderElement", sizeof(SliderElement), {kSliderX, kSliderY}, 2},
    {kIconElement, "IconElement", sizeof(IconElement), {offsetof(IconElement, variable)}, 1},
};

}  // namespace

const ElementKind* find_element_kind(uint32_t kind) {
  for (const ElementKind& k : kinds)
    if (k.kind == kind) return &k;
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

// The pointers lead into the element's own record, so they hold no longer than it does, and writes
// through them change it.
ElementVariables element_variables(ElementHeader* element) {
  ElementVariables variables{};
  if (const ElementKind* k = find_element_kind(element->kind))
    for (; variables.count < k->variable_count; ++variables.count)
      variables.items[variables.count] = reinterpret_cast<ModuleVariable*>(reinterpret_cast<uint8_t*>(element) +
                                                                           k->variable_offsets[variables.count]);
  return variables;
}
