#include "elements/element_drawers.h"

#include "base/host_error.h"
#include "elements/kinds/drawer_entries.h"

namespace {

const ElementDrawer* const drawers[] = {
#define ELEMENT_KIND(name) &name##_drawer,
#include "records/element_kinds.def"
};

}  // namespace

const ElementDrawer& element_drawer(const ElementKind& kind) {
  for (const ElementDrawer* d : drawers)
    if (d->kind == kind.kind) return *d;
  throw HostError(std::string(kind.name) + " has no drawer");
}

DrawnBox bitmap_at_position(const ElementResources& host, const ElementHeader* element) {
  const Bitmap& p = host.bitmap(element->resource_id);
  return {&p, element->position.x, element->position.y, p.width, p.height};
}
