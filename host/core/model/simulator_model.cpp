#include "model/simulator_model.h"

#include <cmath>
#include <limits>

#include "model/built_in_catalogue.h"
#include "model/value_grid.h"

namespace {

double as_s32(double value) {
  // Tested first because fmin ignores a NaN operand and would turn it into the s32 maximum.
  // Otherwise 3000000000 becomes 2147483647 and -2.7 becomes -2.
  if (std::isnan(value)) return 0;
  return std::trunc(std::fmax(std::numeric_limits<int32_t>::min(), std::fmin(std::numeric_limits<int32_t>::max(), value)));
}

bool is_integer(Representation r) { return r != Representation::f64; }

double stepped(const CatalogueVariable& v, double value, const EventEffect& effect) {
  return grid_stepped({v.low, v.high, v.step}, value, effect.amount, effect.kind == EffectKind::step_wrap);
}

}  // namespace

SimulatorModel::SimulatorModel() : catalogue_(built_in_catalogue()) {}

SimulatorModel::SimulatorModel(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}

void SimulatorModel::add_catalogue(const Catalogue& file) {
  merge_catalogue(catalogue_, file);
  // The merge may have changed a variable's representation, so stored values are cut again: 2.7
  // becomes 2 if its variable is now s32.
  for (auto& [number, value] : values_)
    if (is_integer(catalogue_.representation(number))) value = as_s32(value);
}

double SimulatorModel::value(uint32_t number) const {
  auto it = values_.find(number);
  if (it != values_.end()) return it->second;
  const CatalogueVariable* v = catalogue_.variable(number);
  if (!v) return 0.0;
  return is_integer(v->representation) ? as_s32(v->start) : v->start;
}

// The variable's range is not applied here; only step effects use low and high.
void SimulatorModel::set(uint32_t number, double value) {
  values_[number] = is_integer(catalogue_.representation(number)) ? as_s32(value) : value;
}

void SimulatorModel::fill(ModuleVariable& variable) const {
  double v = value(variable.variable_id);
  if (is_integer(catalogue_.representation(variable.variable_id)))
    set_variable_s32(variable, static_cast<int32_t>(as_s32(v)));
  else
    set_variable_f64(variable, v);
}

double SimulatorModel::read(const ModuleVariable& variable) const {
  return is_integer(catalogue_.representation(variable.variable_id)) ? variable_s32(variable)
                                                                      : variable_f64(variable);
}

void SimulatorModel::send_event(uint32_t id, uint32_t value) {
  const CatalogueEvent* event = catalogue_.event(id);
  // Logged before the early return, so unknown events and those without effect appear in events()
  // too.
  events_.push_back({id, value, event != nullptr});
  if (!event || event->effect.kind == EffectKind::none) return;
  const EventEffect& effect = event->effect;
  // merge_catalogue holds every effect to a variable of the catalogue.
  const CatalogueVariable& v = *catalogue_.variable(effect.variable);
  bool integer = is_integer(v.representation);
  switch (effect.kind) {
    case EffectKind::none: break;
    case EffectKind::set: set(v.number, effect.amount); break;
    // An event value of 0xFFFFFFFF becomes -1 in an integer variable and 4294967295 in an f64 one.
    case EffectKind::set_value: set(v.number, integer ? double(static_cast<int32_t>(value)) : double(value)); break;
    case EffectKind::step_wrap:
    case EffectKind::step_clamp: set(v.number, stepped(v, this->value(v.number), effect)); break;
    case EffectKind::toggle: {
      // this-> is needed because the parameter hides the method. Going through int32_t keeps the
      // bit pattern of negative values: -1 with mask 1 becomes -2.
      auto bits = static_cast<uint32_t>(static_cast<int32_t>(as_s32(this->value(v.number))));
      set(v.number, static_cast<int32_t>(bits ^ static_cast<uint32_t>(effect.amount)));
      break;
    }
  }
}
