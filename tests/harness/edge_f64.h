// f64 values at the edges, for tables of cases that cover every kind of f64:
//   const auto [nan, inf, denormal, two_to_63] = kEdgeF64;
#pragma once
#include <limits>

struct EdgeF64 {
  double nan;
  double inf;
  double denormal;   // the smallest above zero
  double two_to_63;  // the first beyond every signed 64-bit integer
};

inline constexpr EdgeF64 kEdgeF64{
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::denorm_min(),
    0x1p63,
};
