// Small reference models of the routines' results, written from the rules
// the routines follow and not from their code: the fuzz targets hold every
// result against them.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

// The TO or FROM triangle's latch, by its table. `own_code` is 1 for TO and
// 2 for FROM.
//
//   latch before  code            latch after  result
//   0             own code        1            1.0
//   0             anything else   0            0.0
//   1             0               0            0.0
//   1             anything but 0  1            1.0
//   blanked: latch unchanged, result 0.0, record not written.
struct TriangleLatchModel {
  int32_t own_code;
  uint32_t latch = 0;

  struct Outcome {
    double result;
    bool record_written;
  };
  Outcome call(bool blanked, int32_t code) {
    if (blanked) return {0.0, false};
    if (latch == 0)
      latch = code == own_code ? 1 : 0;
    else
      latch = code == 0 ? 0 : 1;
    return {latch == 1 ? 1.0 : 0.0, true};
  }
};

// The course card's turn: 360 minus the course, rounded once to an f64. A
// fused multiply-add rounds once by definition, where a plain subtraction in
// this 32-bit build would first round to the x87's extended precision. The
// factor is read through a volatile: with a constant -1 the compiler turns
// the fused operation back into that subtraction.
inline double reference_card_turn(double course) {
  volatile double minus_one = -1.0;
  return std::fma(minus_one, course, 360.0);
}

// A value truncated toward zero, its low 32 bits as an unsigned number, as
// an exact f64. Truncations outside the signed 64-bit range, NaN and the
// infinities give 0 (the processor's integer indefinite has low half 0).
inline double reference_low_32_bits(double value) {
  constexpr double two_to_63 = 9223372036854775808.0;
  constexpr double two_to_32 = 4294967296.0;
  if (std::isnan(value)) return 0.0;
  double whole = std::trunc(value);
  if (whole < -two_to_63 || whole >= two_to_63) return 0.0;
  double low = std::fmod(whole, two_to_32);  // exact, sign of `whole`
  if (low < 0) low += two_to_32;
  return low == 0 ? 0.0 : low;
}

// The same low 32 bits read as a signed number.
inline int32_t reference_low_32_bits_signed(double value) {
  double low = reference_low_32_bits(value);
  return low >= 2147483648.0 ? static_cast<int32_t>(low - 4294967296.0) : static_cast<int32_t>(low);
}

// "%03d": the decimal digits, a minus sign first when negative, zeros after
// the sign until the text is three characters long.
inline std::string reference_three_digit_text(int32_t n) {
  int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  std::string sign = n < 0 ? "-" : "";
  while (sign.size() + digits.size() < 3) digits.insert(digits.begin(), '0');
  return sign + digits;
}
