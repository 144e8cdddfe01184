// A static element's record: its bitmap at its position, and host_image,
// which the host points at the bitmap's size.
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

void check(const ModuleImage&, ElementHeader*, const std::string&) {}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  line(depth, "host_image " + address_text(reinterpret_cast<const StaticElement*>(e)->host_image));
}

}  // namespace

const ElementKind static_kind = {
    .kind = kStaticElement,
    .name = "StaticElement",
    .size = sizeof(StaticElement),
    .variable_offsets = {},
    .variable_count = 0,
    .has_bitmap = true,
    .check = check,
    .describe = describe,
    .scale = nullptr,
};
