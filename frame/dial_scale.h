// A needle's scale table from its dial (dial_geometry.h): one point per
// mark, computed while compiling, so the table is still static data in the
// module:
//
//   constexpr Dial kDial = {.pivot = {100, 30}, .radius = 110.0};
//   constexpr DialMark kMarks[] = {{.value = -127.0, .degrees = 205.0}, ...};
//   constinit auto scale = dial_scale(kDial, kMarks);   // std::array<ScalePoint, N>
//
// The table is checked as scale_table() checks one (scale_table.h).
#pragma once
#include <array>
#include <cstddef>

#include "dial_geometry.h"
#include "element_records.h"
#include "scale_table.h"

// The needle's pivot on the face, for its record's position.
constexpr FacePoint dial_pivot(const Dial& dial) { return {.x = dial.pivot.x, .y = dial.pivot.y}; }

// One scale point per mark, in the marks' order; every angle 0.0, the host's.
template <size_t N>
consteval std::array<ScalePoint, N> dial_scale(const Dial& dial, const DialMark (&marks)[N],
                                               TurningBack turning = TurningBack::refused) {
  std::array<ScalePoint, N> table{};
  for (size_t i = 0; i < N; ++i) {
    const DialPoint at = dial_point(dial, marks[i].degrees);
    table[i] = {.x = at.x, .y = at.y, .value = marks[i].value, .angle = 0.0};
  }
  check_scale_table(dial.pivot, table, turning);
  return table;
}
