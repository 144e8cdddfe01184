#include "model/used_variable.h"

#include "base/number_text.h"

namespace {

// A slider over marked readings moves by a hundredth of their span.
constexpr double kStepsOverMarks = 100;
// Outside the catalogue, with nothing marked: a span of 100 either side of
// 0, in steps of 1.
constexpr double kUnmarkedReach = 100;

}  // namespace

UsedVariable used_variable(uint32_t number, const Catalogue& catalogue, std::optional<MarkedReadings> marked) {
  if (const CatalogueVariable* info = catalogue.variable(number))
    return {.number = number,
            .name = info->name,
            .meaning = info->meaning,
            .unit = info->unit,
            .low = info->low,
            .high = info->high,
            .step = info->step,
            .bit_set = info->representation == Representation::bits,
            .representation = info->representation,
            .source = info->source};
  UsedVariable v{.number = number, .name = "variable " + hex(number), .representation = Representation::f64};
  if (marked) {
    v.low = marked->low, v.high = marked->high, v.step = (marked->high - marked->low) / kStepsOverMarks;
  } else {
    v.low = -kUnmarkedReach, v.high = kUnmarkedReach, v.step = 1;
  }
  return v;
}
