// A needle element's record: its bitmap turned by the value its callback
// returns (or its variable's, without one), through its scale table when
// it has one.
#include <initializer_list>
#include <string_view>

#include "base/host_error.h"
#include "base/number_text.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

// One text from its pieces, appended one by one: GCC 12 takes a chain of +
// on string temporaries for an overlapping copy (-Wrestrict) that cannot
// happen.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

void check(const ModuleImage& image, ElementHeader* e, const std::string& label) {
  auto* needle = reinterpret_cast<NeedleElement*>(e);
  check_optional_routine(image, reinterpret_cast<void*>(needle->callback), label + " callback");
  // A table and its count must agree. describe loops over scale_count without testing the pointer,
  // so a count with no table would make it read through null.
  if (!needle->scale_table && needle->scale_count != 0)
    throw HostError(label + " has scale_count " + std::to_string(needle->scale_count) + " but no scale table");
  if (needle->scale_table) {
    if (needle->scale_count == 0) throw HostError(label + " names a scale table with scale_count 0");
    // The cap is tested before the byte size is multiplied out below, so the product is formed
    // from a bounded count.
    if (needle->scale_count > kMostScalePoints)
      throw HostError(label + " has scale_count " + std::to_string(needle->scale_count) + ", more than " +
                      std::to_string(kMostScalePoints));
    // The whole table must lie inside one section, because describe and draw use the points later
    // without another check.
    image.require(needle->scale_table, needle->scale_count * sizeof(ScalePoint), label + " scale table");
  }
}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  auto* n = reinterpret_cast<const NeedleElement*>(e);
  line(depth, variable_text(n->variable, *line.catalogue));
  line(depth, "callback " + address_text(reinterpret_cast<const void*>(n->callback)) + ", reference_point (" +
                  std::to_string(n->reference_point.x) + ", " + std::to_string(n->reference_point.y) +
                  "), needle_setting " + std::to_string(n->needle_setting));
  line(depth, joined({"scale_table ", address_text(n->scale_table), ", scale_count ", std::to_string(n->scale_count)}));
  // Without a table the count is 0, as check insists, and no point is printed.
  for (uint32_t i = 0; i < n->scale_count; ++i) {
    const ScalePoint& p = n->scale_table[i];
    line(depth + 1, joined({"(", std::to_string(p.x), ", ", std::to_string(p.y), ") value ", number_text(p.value)}));
  }
}

ElementScale scale(const ElementHeader* e) {
  auto* needle = reinterpret_cast<const NeedleElement*>(e);
  // The id is that of the record's variable even when a callback changes the value before the
  // table is applied to it.
  return {needle->variable.variable_id, needle->scale_table, needle->scale_count};
}

}  // namespace

const ElementKind needle_kind = {
    .kind = kNeedleElement,
    .name = "NeedleElement",
    .size = sizeof(NeedleElement),
    .variable_offsets = {offsetof(NeedleElement, variable)},
    .variable_count = 1,
    .has_bitmap = true,
    .check = check,
    .describe = describe,
    .scale = scale,
};
