/*
 * Builds the list of variables a gauge uses, each with a name, meaning, unit, range and step.
 * Numbers come first from the gauge's element records, then from the caller's looked-up list,
 * without repeats. describe fills in each one from the catalogue and the fixed ranges below, or
 * works out a range from the needles' scale tables.
 */
#include "panel_variables.h"

#include <algorithm>
#include <cmath>

#include "host_error.h"
#include "variable_catalogue.h"

namespace {

// The fixed range of one variable; describe copies its fields into the PanelVariable.
struct KnownRange {
  uint32_t number;
  const char* unit;
  double low, high, step;
  bool bit_set;
};

// Ranges for the catalogue's variables: what the instruments can show.
constexpr KnownRange known_ranges[] = {
    {0x28, "deviation units", -127, 127, 1, false},  // the bar moves value x 0.5 pixels
    {0x29, "deviation units", -127, 127, 1, false},
    {0x2A, "bits", 0, 255, 1, true},
    {0x2B, "state", 0, 2, 1, false},
    {0x2C, "signal", 0, 1, 1, false},
    {0x2D, "degrees", 0, 359, 1, false},
    {0x2E, "bits", 0, 255, 1, true},
    {0x84, "position", 0, 1, 1, false},
    {0x89, "gallons per hour", 0, 25, 0.5, false},
    {0xA7, "position", 0, 1, 1, false},
    {0xAC, "gallons per hour", 0, 25, 0.5, false},
};

// Values past this are a scale table's end stops, not readings.
constexpr double kLargestReading = 1e4;

// Drops zero and repeats, so the list keeps the order in which numbers first appear.
void add_named(std::vector<uint32_t>& numbers, uint32_t number) {
  if (number != 0 && std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
}

// The element's kind decides which record type the header is cast to, so a cast must match its
// case. Kinds without a case add nothing.
std::vector<uint32_t> variables_named_by(const GaugeGraph& gauge) {
  std::vector<uint32_t> numbers;
  for (const ElementNode& node : gauge.elements) {
    ElementHeader* e = node.element;
    switch (e->kind) {
      case kNeedleElement:
        add_named(numbers, reinterpret_cast<NeedleElement*>(e)->variable.variable_id);
        break;
      case kStringElement:
        for (const ModuleVariable& v : reinterpret_cast<StringElement*>(e)->variables) add_named(numbers, v.variable_id);
        break;
      case kSliderElement:
        add_named(numbers, reinterpret_cast<SliderElement*>(e)->x_axis.variable.variable_id);
        add_named(numbers, reinterpret_cast<SliderElement*>(e)->y_axis.variable.variable_id);
        break;
      case kIconElement:
        add_named(numbers, reinterpret_cast<IconElement*>(e)->variable.variable_id);
        break;
    }
  }
  return numbers;
}

// A variable outside the table: the span of the scale tables of the needles
// that show it, else -100 to 100.
void fall_back_range(const GaugeGraph& gauge, PanelVariable& v) {
  // Starting inverted lets the first accepted reading set both ends, and leaves low above high
  // when there is none.
  double low = INFINITY, high = -INFINITY;
  for (const ElementNode& node : gauge.elements) {
    if (node.element->kind != kNeedleElement) continue;
    auto* needle = reinterpret_cast<NeedleElement*>(node.element);
    if (needle->variable.variable_id != v.number || !needle->scale_table) continue;
    for (uint32_t i = 0; i < needle->scale_count; ++i) {
      double value = needle->scale_table[i].value;
      if (!std::isfinite(value) || std::fabs(value) > kLargestReading) continue;
      low = std::min(low, value), high = std::max(high, value);
    }
  }
  // Readings 0, 50 and 20000 give 0 to 50 in steps of 0.5, since 20000 is past the limit. A single
  // distinct reading has no span and would make the step zero, so it takes the default as well.
  if (low < high) {
    v.low = low, v.high = high, v.step = (high - low) / 100;
  } else {
    v.low = -100, v.high = 100, v.step = 1;
  }
}

// Name and range are looked up separately: a number the catalogue lacks is named by its hex number
// and can still have a range.
PanelVariable describe(const GaugeGraph& gauge, uint32_t number) {
  PanelVariable v{.number = number};
  const VariableInfo* info = find_variable(number);
  v.name = info ? info->name : "variable " + hex(number);
  v.meaning = info ? info->meaning : "";
  auto known = std::find_if(std::begin(known_ranges), std::end(known_ranges),
                            [&](const KnownRange& r) { return r.number == number; });
  if (known != std::end(known_ranges)) {
    v.unit = known->unit, v.low = known->low, v.high = known->high, v.step = known->step, v.bit_set = known->bit_set;
  } else {
    fall_back_range(gauge, v);
  }
  return v;
}

}  // namespace

std::vector<PanelVariable> panel_variables(const GaugeGraph& gauge, const std::vector<uint32_t>& looked_up) {
  std::vector<uint32_t> numbers = variables_named_by(gauge);
  for (uint32_t n : looked_up) add_named(numbers, n);
  std::vector<PanelVariable> variables;
  for (uint32_t n : numbers) variables.push_back(describe(gauge, n));
  return variables;
}
