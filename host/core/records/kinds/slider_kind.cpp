// A slider element: its bitmap moved from `position` by value x scale
// pixels along each axis that names a variable, rounded to the nearest
// pixel.
#include <cmath>

#include "base/host_error.h"
#include "base/number_text.h"
#include "model/simulator_model.h"
#include "records/element_resources.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

constexpr uint16_t kXVariable = offsetof(SliderElement, x_axis) + offsetof(SliderAxis, variable);
constexpr uint16_t kYVariable = offsetof(SliderElement, y_axis) + offsetof(SliderAxis, variable);
// Far past any face: a movement held here still draws nothing, without
// overflowing a pixel coordinate.
constexpr double kFarthestSlide = 1e6;

void check(const ModuleImage&, ElementHeader* e, const std::string& label) {
  auto* slider = reinterpret_cast<SliderElement*>(e);
  if (slider->x_axis.callback || slider->y_axis.callback)
    throw HostError(label + " names an axis callback, which gaugehost does not know how to call");
}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  auto* s = reinterpret_cast<const SliderElement*>(e);
  line(depth, "x_axis " + variable_text(s->x_axis.variable, *line.catalogue) + ", scale " + number_text(s->x_axis.scale));
  line(depth, "y_axis " + variable_text(s->y_axis.variable, *line.catalogue) + ", scale " + number_text(s->y_axis.scale));
}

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

const ElementKind slider_kind = {
    .kind = kSliderElement,
    .name = "SliderElement",
    .size = sizeof(SliderElement),
    .variable_offsets = {kXVariable, kYVariable},
    .variable_count = 2,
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
