/*
 * Builds an element's label for messages, and passes a routine pointer on to
 * ModuleImage::require_routine unless it is null.
 */
#include "records/record_checks.h"

#include "base/host_error.h"
#include "base/number_text.h"
#include "records/element_kinds.h"

std::string element_label(const ElementHeader* element) {
  return kind_name(element->kind) + " at " + hex(reinterpret_cast<uintptr_t>(element));
}

void check_optional_routine(const ModuleImage& image, const void* routine, const std::string& what) {
  if (routine) image.require_routine(routine, what);
}
