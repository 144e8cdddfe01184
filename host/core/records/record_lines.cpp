/*
 * Appends indented lines to one growing text and formats the addresses and variables that go into
 * them.
 */
#include "records/record_lines.h"

#include "base/number_text.h"

void RecordLines::operator()(int depth, const std::string& line) {
  text.append(size_t(depth) * 2, ' ').append(line).append("\n");
}

std::string address_text(const void* address) { return hex(reinterpret_cast<uintptr_t>(address)); }

std::string variable_text(const ModuleVariable& v, const Catalogue& catalogue) {
  if (v.variable_id == 0) return "variable_id 0 (none)";
  const CatalogueVariable* info = catalogue.variable(v.variable_id);
  // Asked of the catalogue even when it has no entry for the number. Any representation other than
  // f64 prints the value as a signed 32-bit integer, bit sets included.
  Representation r = catalogue.representation(v.variable_id);
  return "variable_id " + hex(v.variable_id) + (info ? " " + info->name : std::string(" (not catalogued)")) + ", value " +
         (r == Representation::f64 ? number_text(variable_f64(v)) : std::to_string(variable_s32(v))) + " (" +
         representation_word(r) + ")";
}
