#include "records/used_variables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Values past this are a scale table's end stops, not readings.
constexpr double kLargestReading = 1e4;

void add_named(std::vector<uint32_t>& numbers, uint32_t number) {
  if (number != 0 && std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
}

std::vector<uint32_t> variables_named_by(const GaugeGraph& gauge) {
  std::vector<uint32_t> numbers;
  for (const ElementNode& node : gauge.elements)
    for (const ModuleVariable* v : element_variables(node.element)) add_named(numbers, v->variable_id);
  return numbers;
}

// The lowest and highest readings that the scale tables of the needles
// showing the variable mark, if they mark two apart.
std::optional<MarkedReadings> marked_readings(const GaugeGraph& gauge, uint32_t number) {
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (const ElementNode& node : gauge.elements) {
    if (!node.kind->scale) continue;
    ElementScale scale = node.kind->scale(node.element);
    if (scale.variable_id != number || !scale.points) continue;
    for (uint32_t i = 0; i < scale.count; ++i) {
      double value = scale.points[i].value;
      if (!std::isfinite(value) || std::fabs(value) > kLargestReading) continue;
      low = std::min(low, value), high = std::max(high, value);
    }
  }
  if (!(low < high)) return std::nullopt;
  return MarkedReadings{low, high};
}

}  // namespace

std::vector<uint32_t> variables_looked_up_or_acted_on(const std::vector<uint32_t>& looked_up,
                                                      const MouseTree* mouse_tree, const Catalogue& catalogue) {
  std::vector<uint32_t> numbers;
  for (uint32_t n : looked_up) add_named(numbers, n);
  if (!mouse_tree) return numbers;
  for (const MouseNode& m : mouse_tree->nodes) {
    if (m.area->kind != kMouseEventArea) continue;
    if (const CatalogueEvent* e = catalogue.event(m.area->event_id)) add_named(numbers, e->effect.variable);
  }
  return numbers;
}

std::vector<UsedVariable> used_variables(const GaugeGraph& gauge, const std::vector<uint32_t>& also_used,
                                           const Catalogue& catalogue) {
  std::vector<uint32_t> numbers = variables_named_by(gauge);
  for (uint32_t n : also_used) add_named(numbers, n);
  std::vector<UsedVariable> variables;
  variables.reserve(numbers.size());
  for (uint32_t n : numbers) variables.push_back(used_variable(n, catalogue, marked_readings(gauge, n)));
  return variables;
}
