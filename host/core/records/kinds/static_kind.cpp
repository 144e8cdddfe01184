// A static element: its bitmap at its position. Install points host_image
// at a HostImage with the bitmap's size, which the gauge reads (the root's
// is where install_mouse_list is given the face size).
#include "records/element_resources.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

void check(const ModuleImage&, ElementHeader*, const std::string&) {}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  line(depth, "host_image " + address_text(reinterpret_cast<const StaticElement*>(e)->host_image));
}

void install(ElementResources& host, ElementHeader* e, ElementState&) {
  const Bitmap& p = host.load(e->resource_id);
  reinterpret_cast<StaticElement*>(e)->host_image = host.keep_host_image({e->resource_id, p.width, p.height});
}

void update(const SimulatorModel&, ElementHeader*, ElementState&) {}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState&) {
  draw_bitmap(canvas, host.bitmap(e->resource_id), e->position.x, e->position.y);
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
    .install = install,
    .update = update,
    .draw = draw,
    .scale = nullptr,
    .drawn_box = bitmap_at_position,
    .drawn_text = nullptr,
};
