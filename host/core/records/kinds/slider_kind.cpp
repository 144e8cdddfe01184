// A slider element's record: its bitmap moved along each axis that names a
// variable.
#include "base/host_error.h"
#include "base/number_text.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

constexpr uint16_t kXVariable = offsetof(SliderElement, x_axis) + offsetof(SliderAxis, variable);
constexpr uint16_t kYVariable = offsetof(SliderElement, y_axis) + offsetof(SliderAxis, variable);

void check(const ModuleImage&, ElementHeader* e, const std::string& label) {
  auto* slider = reinterpret_cast<SliderElement*>(e);
  // Since a record with an axis callback is refused here, movement needs only the variable and the
  // scale.
  if (slider->x_axis.callback || slider->y_axis.callback)
    throw HostError(label + " names an axis callback, which gaugehost does not know how to call");
}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  auto* s = reinterpret_cast<const SliderElement*>(e);
  line(depth, "x_axis " + variable_text(s->x_axis.variable, *line.catalogue) + ", scale " + number_text(s->x_axis.scale));
  line(depth, "y_axis " + variable_text(s->y_axis.variable, *line.catalogue) + ", scale " + number_text(s->y_axis.scale));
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
    .scale = nullptr,
};
