// The simulator variables gaugehost models: number, name, meaning, the
// representation a ModuleVariable carries it in, the value it starts from,
// and the range a person can set it over in the viewer (what the
// instruments can show) with its unit and step. A number outside the
// catalogue is modelled as an f64 starting at 0.
#pragma once
#include <cstdint>
#include <span>

enum class Representation { f64, s32 };

struct VariableInfo {
  uint32_t number;
  const char* name;
  const char* meaning;
  Representation representation;
  double start_value;
  const char* unit;
  double low, high, step;
  bool bit_set;  // shown in hex
};

std::span<const VariableInfo> variable_catalogue();
const VariableInfo* find_variable(uint32_t number);
Representation representation_of(uint32_t number);
