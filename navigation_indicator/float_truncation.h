// Truncation of an f64 toward zero for the routines that take a variable's
// value as a whole number, defined for every f64.
//
// A value whose truncation fits a signed 64-bit integer (-2^63 <= t < 2^63)
// gives the low 32 bits of that integer. NaN, the infinities and every value
// outside that range give 0: the low half of the x87's "integer indefinite"
// 0x8000000000000000, which is what the host-era processor itself stores for
// them, without the undefined conversion in C++.
#pragma once
#include <cstdint>

inline uint32_t truncated_low_32_bits(double value) {
  constexpr double two_to_63 = 9223372036854775808.0;
  if (!(value >= -two_to_63 && value < two_to_63))  // NaN fails both tests
    return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(value)));
}
