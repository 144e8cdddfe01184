#include "drawing/turned_row.h"

#include "drawing/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A bitmap whose every pixel differs from its neighbours, every fifth pure
// black.
Bitmap numbered(int32_t w, int32_t h) {
  Bitmap p{w, h, {}};
  for (int32_t i = 0; i < w * h; ++i) p.pixels.push_back(i % 5 == 0 ? kUndrawn : 0x010000u + uint32_t(i));
  return p;
}

struct Run {
  int32_t qx, qy, dqx, dqy, count;
};

// Each walk against the rule itself: pixel k takes the bitmap pixel at
// column (qx + k dqx) >> 16, row (qy + k dqy) >> 16, and the see-through
// walk leaves the row where that pixel is pure black.
void expect_walks_pick_as_the_rule(const Bitmap& bitmap, const Run& r, const char* what) {
  const uint32_t beneath = 0x00ABCDEFu;
  for (RowWalk walk : row_walks()) {
    std::vector<uint32_t> row(size_t(r.count) + 1, beneath), drawn(size_t(r.count) + 1, beneath);
    sample_turned_row(walk, row.data(), bitmap.pixels.data(), bitmap.width, r.count, r.qx, r.qy, r.dqx, r.dqy);
    sample_turned_row_drawn(walk, drawn.data(), bitmap.pixels.data(), bitmap.width, r.count, r.qx, r.qy, r.dqx,
                            r.dqy);
    int mismatches = 0;
    for (int32_t k = 0; k <= r.count; ++k) {
      uint32_t expected = beneath, expected_drawn = beneath;
      if (k < r.count) {
        expected = bitmap.at((r.qx + k * r.dqx) >> 16, (r.qy + k * r.dqy) >> 16);
        expected_drawn = expected == kUndrawn ? beneath : expected;
      }
      if ((row[k] != expected || drawn[k] != expected_drawn) && ++mismatches <= 2)
        ADD_FAILURE() << what << ", walk " << int(walk) << ", run of " << r.count << " from (" << r.qx << ", " << r.qy
                      << ") by (" << r.dqx << ", " << r.dqy << "): pixel " << k << " expected " << std::hex << expected
                      << " (see-through " << expected_drawn << "), got " << row[k] << " (" << drawn[k] << ")"
                      << std::dec;
    }
  }
}

}  // namespace

// Every eighth of a degree of a whole turn, as a turn steps its rows, from
// points on and between pixel edges: each run as long as it stays inside
// the bitmap and cut short at every length around the wider walks' widths,
// so that each walk's whole steps and its tail are both taken.
TEST(TurnedRow, EveryWalkPicksThePixelsOfTheRuleAtEveryAngle) {
  const Bitmap bitmap = numbered(61, 47);
  const struct {
    int32_t qx, qy;
  } starts[] = {{30 << 16, 23 << 16}, {(30 << 16) + 0x8000, (23 << 16) + 0xFFFF}, {(5 << 16) + 1, (40 << 16) + 0x7FFF}};
  for (int eighths = 0; eighths < 360 * 8; ++eighths) {
    const double radians = eighths / 8.0 * 3.14159265358979323846 / 180;
    const int32_t dqx = int32_t(std::llround(std::cos(radians) * 65536)),
                  dqy = int32_t(std::llround(-std::sin(radians) * 65536));
    for (const auto& s : starts) {
      int32_t inside = 0;
      auto lands = [&](int64_t k) {
        int64_t x = s.qx + k * dqx, y = s.qy + k * dqy;
        return x >= 0 && y >= 0 && x < (int64_t{bitmap.width} << 16) && y < (int64_t{bitmap.height} << 16);
      };
      while (lands(inside)) ++inside;
      for (int32_t count = 0; count <= inside; ++count)
        if (count <= 18 || count >= inside - 18)
          expect_walks_pick_as_the_rule(bitmap, {s.qx, s.qy, dqx, dqy, count},
                                        (std::to_string(eighths / 8.0) + " degrees").c_str());
    }
  }
}
