// ModuleVariable: a simulator variable as the host hands it to the gauge.
//
//   offset  width  field
//   0       4      variable_id   simulator variable number, 0 for none
//   4       8      reserved
//   12      8      value         f64, or s32 in the first 4 bytes
//   20      8      reserved
//
// `value` is raw bytes: which representation it holds belongs to the
// variable's number, so every reader says which one it wants.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "abi.h"

GAUGE_RECORDS_BEGIN

struct ModuleVariable {
  uint32_t variable_id;
  uint32_t reserved_4[2];
  uint8_t value[8];
  uint32_t reserved_20[2];
};

GAUGE_RECORDS_END

inline double variable_f64(const ModuleVariable& v) {
  double d;
  std::memcpy(&d, v.value, sizeof d);
  return d;
}

inline int32_t variable_s32(const ModuleVariable& v) {
  int32_t i;
  std::memcpy(&i, v.value, sizeof i);
  return i;
}

inline void set_variable_f64(ModuleVariable& v, double d) { std::memcpy(v.value, &d, sizeof d); }

// Writes the integer into the first four bytes and leaves the last four alone.
inline void set_variable_s32(ModuleVariable& v, int32_t i) { std::memcpy(v.value, &i, sizeof i); }

static_assert(sizeof(ModuleVariable) == 28);
static_assert(offsetof(ModuleVariable, variable_id) == 0);
static_assert(offsetof(ModuleVariable, reserved_4) == 4);
static_assert(offsetof(ModuleVariable, value) == 12);
static_assert(offsetof(ModuleVariable, reserved_20) == 20);
