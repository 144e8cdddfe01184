// A slider element shown: its bitmap moved from `position` by value x scale
// pixels along each axis that names a variable, rounded to the nearest
// pixel.
#include <cmath>

#include "elements/kinds/drawer_entries.h"
#include "model/simulator_model.h"

namespace {

// Far past any face: a movement held here still draws nothing, without
// overflowing a pixel coordinate.
constexpr double kFarthestSlide = 1e6;

void install(ElementResources& host, ElementHeader* e, ElementState&) { host.load(e->resource_id); }

double movement(const SimulatorModel& model, const SliderAxis& axis) {
  if (axis.variable.variable_id == 0) return 0.0;
  double pixels = model.read(axis.variable) * axis.scale;
  return std::isfinite(pixels) ? std::fmax(-kFarthestSlide, std::fmin(kFarthestSlide, pixels)) : 0.0;
}

void update(const SimulatorModel& model, ElementHeader* e, ElementState& state) {
  auto* slider = reinterpret_cast<SliderElement*>(e);
  state.slide_x = movement(model, slider->x_axis);
  state.slide_y = movement(model, slider->y_axis);
}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState& state) {
  draw_bitmap(canvas, host.bitmap(e->resource_id), e->position.x + static_cast<int32_t>(std::lround(state.slide_x)),
               e->position.y + static_cast<int32_t>(std::lround(state.slide_y)));
}

}  // namespace

const ElementDrawer slider_drawer = {
    .kind = kSliderElement,
    .install = install,
    .update = update,
    .draw = draw,
    .drawn_box = bitmap_at_position,
    .drawn_text = nullptr,
};
