// A needle's scale table checked while compiling, as record_lists.h checks
// the lists: the host draws any table, but one whose values do not run one
// way places a value at two points, a mark on the pivot gives no direction,
// and marks half a turn apart leave the way between them open. Each stops
// the compile in a call to a function whose name says what is wrong, at the
// gauge's line of that table. A needle that turns back over its dial (its
// marks turning one way about the pivot, then the other, while the values
// run on) stops it too, unless the table says so with TurningBack::meant.
//
//   constinit auto rear_scale = scale_table(kRearPivot, table_with_end_stop(...));
//
// dial_scale() (dial_scale.h) checks the tables it makes the same way.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "dial_geometry.h"
#include "element_records.h"

// Never defined and not constexpr: reaching one while compiling is the error.
void scale_mark_is_no_number();
void scale_mark_lies_on_the_pivot();
void scale_values_do_not_run_one_way();
void scale_marks_half_a_turn_apart();
void scale_needle_turns_back();

// Whether the records mean the needle to turn back over its dial.
enum class TurningBack { refused, meant };

template <size_t N>
consteval void check_scale_table(DialPivot pivot, const std::array<ScalePoint, N>& table, TurningBack turning) {
  int turn_way = 0;  // 1 clockwise on the face (y runs down), -1 counter-clockwise, 0 none yet
  for (size_t i = 0; i < N; ++i) {
    const ScalePoint& mark = table[i];
    if (mark.value != mark.value) scale_mark_is_no_number();
    if (mark.x == pivot.x && mark.y == pivot.y) scale_mark_lies_on_the_pivot();
    if (i == 0) continue;
    const ScalePoint& last = table[i - 1];
    const bool rising = table[1].value > table[0].value;
    if (mark.value == last.value || (mark.value > last.value) != rising) scale_values_do_not_run_one_way();
    const int64_t ax = last.x - pivot.x, ay = last.y - pivot.y, bx = mark.x - pivot.x, by = mark.y - pivot.y;
    const int64_t cross = ax * by - ay * bx, dot = ax * bx + ay * by;
    if (cross == 0) {
      if (dot < 0) scale_marks_half_a_turn_apart();
      continue;
    }
    const int way = cross > 0 ? 1 : -1;
    if (turn_way != 0 && way != turn_way && turning == TurningBack::refused) scale_needle_turns_back();
    turn_way = way;
  }
}

// The table unchanged, once checked about the needle's pivot.
template <size_t N>
consteval std::array<ScalePoint, N> scale_table(DialPivot pivot, const std::array<ScalePoint, N>& table,
                                                TurningBack turning = TurningBack::refused) {
  check_scale_table(pivot, table, turning);
  return table;
}
