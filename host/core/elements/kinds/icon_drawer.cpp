// An icon element shown: one of its state_count bitmaps, state s at
// resource B + 3 s, chosen by its callback's result or its variable's value.
#include <cmath>

#include "abi_guard.h"
#include "base/host_error.h"
#include "base/number_text.h"
#include "elements/kinds/drawer_entries.h"
#include "model/simulator_model.h"
#include "records/record_checks.h"

namespace {

// Bitmaps of neighbouring states lie this many resource numbers apart.
constexpr uint32_t kStateResourceStep = 3;

// Every state's bitmap, all of one size.
void install(ElementResources& host, ElementHeader* e, ElementState&) {
  auto* icon = reinterpret_cast<IconElement*>(e);
  const Bitmap& first = host.load(e->resource_id);
  for (uint32_t s = 1; s < icon->state_count; ++s) {
    uint32_t resource = e->resource_id + kStateResourceStep * s;
    const Bitmap& p = host.load(resource);
    if (p.width != first.width || p.height != first.height)
      throw HostError(element_label(e) + ": bitmap " + hex(resource) + " of state " + std::to_string(s) +
                      " is not the size of bitmap " + hex(e->resource_id) + " of state 0");
  }
}

void update(const SimulatorModel& model, ElementHeader* e, ElementState& state) {
  auto* icon = reinterpret_cast<IconElement*>(e);
  state.shown = icon->callback ? abi_call((element_label(e) + " callback").c_str(), icon->callback, &icon->variable)
                               : model.read(icon->variable);
}

// The state an icon shows: whole part of the value, held within its states.
uint32_t icon_state(double value, uint32_t state_count) {
  if (!(value >= 1)) return 0;
  double whole = std::floor(value);
  return whole >= state_count - 1 ? state_count - 1 : static_cast<uint32_t>(whole);
}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState& state) {
  auto* icon = reinterpret_cast<IconElement*>(e);
  uint32_t s = icon_state(state.shown, icon->state_count);
  draw_bitmap(canvas, host.bitmap(e->resource_id + kStateResourceStep * s), e->position.x, e->position.y);
}

}  // namespace

const ElementDrawer icon_drawer = {
    .kind = kIconElement,
    .install = install,
    .update = update,
    .draw = draw,
    .drawn_box = bitmap_at_position,
    .drawn_text = nullptr,
};
