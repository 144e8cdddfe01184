/*
 * Values live as doubles in a sparse map: a number never set reads its catalogue start value, or 0
 * outside the catalogue. Direct writes and events both go through set, which cuts s32 variables to
 * whole numbers in range, so that fill can cast them to int32_t without overflow.
 */
#include "simulator_model.h"

#include <cmath>
#include <limits>

// NaN is caught first because fmin would drop it in favour of the upper limit and store
// 2147483647.
static double as_s32(double value) {
  if (std::isnan(value)) return 0;
  return std::trunc(std::fmax(std::numeric_limits<int32_t>::min(), std::fmin(std::numeric_limits<int32_t>::max(), value)));
}

double SimulatorModel::value(uint32_t number) const {
  auto it = values_.find(number);
  if (it != values_.end()) return it->second;
  const VariableInfo* info = find_variable(number);
  return info ? info->start_value : 0.0;
}

void SimulatorModel::set(uint32_t number, double value) {
  values_[number] = representation_of(number) == Representation::s32 ? as_s32(value) : value;
}

void SimulatorModel::fill(ModuleVariable& variable) const {
  double v = value(variable.variable_id);
  if (representation_of(variable.variable_id) == Representation::s32)
    set_variable_s32(variable, static_cast<int32_t>(v));
  else
    set_variable_f64(variable, v);
}

double read_variable(const ModuleVariable& variable) {
  return representation_of(variable.variable_id) == Representation::s32 ? variable_s32(variable)
                                                                          : variable_f64(variable);
}

// fmod keeps the sign of its first operand, so 0 stepped down gives -1 and needs the 360 added;
// 359.7 stepped up is cut to 359 and wraps to 0.
static double step_course(double course, int step) {
  double next = std::fmod(std::trunc(course) + step, 360.0);
  return next < 0 ? next + 360.0 : next;
}

void SimulatorModel::send_event(uint32_t id, uint32_t value) {
  bool known = true;
  switch (id) {
    case 0x1007E: set(0x2D, step_course(this->value(0x2D), -1)); break;
    case 0x1007F: set(0x2D, step_course(this->value(0x2D), +1)); break;
    case 0x10187: set(0x84, 0); break;
    case 0x10188: set(0x84, 1); break;
    case 0x1018D: set(0xA7, 0); break;
    case 0x1018E: set(0xA7, 1); break;
    default: known = false;
  }
  events_.push_back({id, value, known});
}
