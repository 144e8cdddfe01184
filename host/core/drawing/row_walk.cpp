#include "drawing/row_walk.h"

const std::vector<RowWalk>& row_walks() {
  static const std::vector<RowWalk> walks = [] {
    // SSE2 is on every x86 processor gaugehost runs on; AVX2 where the
    // processor and the system (which must save its registers) both have it.
    std::vector<RowWalk> w{RowWalk::one_by_one, RowWalk::four_at_once};
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) w.push_back(RowWalk::eight_at_once);
    return w;
  }();
  return walks;
}

RowWalk widest_row_walk() {
  static const RowWalk widest = row_walks().back();
  return widest;
}
