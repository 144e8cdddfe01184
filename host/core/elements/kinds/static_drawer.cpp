// A static element shown: its bitmap at its position. Install points
// host_image at a HostImage with the bitmap's size, which the gauge reads
// (the root's is where install_mouse_list is given the face size).
#include "elements/kinds/drawer_entries.h"

namespace {

void install(ElementResources& host, ElementHeader* e, ElementState&) {
  const Bitmap& p = host.load(e->resource_id);
  reinterpret_cast<StaticElement*>(e)->host_image = host.keep_host_image({e->resource_id, p.width, p.height});
}

void update(const SimulatorModel&, ElementHeader*, ElementState&) {}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState&) {
  draw_bitmap(canvas, host.bitmap(e->resource_id), e->position.x, e->position.y);
}

}  // namespace

const ElementDrawer static_drawer = {
    .kind = kStaticElement,
    .install = install,
    .update = update,
    .draw = draw,
    .drawn_box = bitmap_at_position,
    .drawn_text = nullptr,
};
