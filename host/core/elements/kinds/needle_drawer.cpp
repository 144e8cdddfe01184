// A needle element shown: its bitmap turned about the pixel `offset`, set
// on the face point `position`, by the value its callback returns (or its
// variable's, without one), through its scale table when it has one.
#include "abi_guard.h"
#include "drawing/needle_direction.h"
#include "elements/kinds/drawer_entries.h"
#include "model/simulator_model.h"
#include "records/record_checks.h"

namespace {

void install(ElementResources& host, ElementHeader* e, ElementState&) { host.load(e->resource_id); }

void update(const SimulatorModel& model, ElementHeader* e, ElementState& state) {
  auto* needle = reinterpret_cast<NeedleElement*>(e);
  double value = model.read(needle->variable);
  state.shown = needle->callback ? abi_call((element_label(e) + " callback").c_str(), needle->callback, value) : value;
}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState& state) {
  auto* needle = reinterpret_cast<NeedleElement*>(e);
  double turn = needle_turn_degrees(e->position, needle->scale_table, needle->scale_count, state.shown);
  ElementState::Turn now{e->resource_id, e->offset.x, e->offset.y, e->position.x, e->position.y, turn};
  const Bitmap& bitmap = host.bitmap(e->resource_id);
  bool held = state.last_turn == now;
  state.last_turn = now;
  if (state.turn != now && !held) {
    draw_turned_bitmap(canvas, bitmap, e->offset.x, e->offset.y, e->position.x, e->position.y, turn);
    return;
  }
  if (state.turn != now) {
    turn_bitmap_into(state.turned, bitmap, e->offset.x, e->offset.y, e->position.x, e->position.y, turn,
                      canvas.width, canvas.height);
    state.turn = now;
  }
  draw_bitmap(canvas, state.turned.bitmap, state.turned.x, state.turned.y);
}

// The bitmap unturned, its pivot on `position`.
DrawnBox drawn_box(const ElementResources& host, const ElementHeader* e) {
  const Bitmap& p = host.bitmap(e->resource_id);
  return {&p, e->position.x - e->offset.x, e->position.y - e->offset.y, p.width, p.height};
}

}  // namespace

const ElementDrawer needle_drawer = {
    .kind = kNeedleElement,
    .install = install,
    .update = update,
    .draw = draw,
    .drawn_box = drawn_box,
    .drawn_text = nullptr,
};
