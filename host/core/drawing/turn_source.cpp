#include "drawing/turn_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "drawing/sse2_arithmetic.h"

namespace {

// A cache line holds 16 pixels. Rows an even number of lines long start in
// the same few of the cache's sets; one line more spreads them over all.
int32_t spread_stride(int32_t width) { return width % 16 == 0 && (width / 16) % 2 == 0 ? width + 16 : width; }

double side_angle(int k) { return 2 * std::numbers::pi * k / kOutlineSides; }

}  // namespace

std::shared_ptr<const TurnSource> make_turn_source(const Bitmap& bitmap) {
  auto source = std::make_shared<TurnSource>();
  source->of = bitmap.pixels.data();
  source->width = bitmap.width, source->height = bitmap.height;
  source->stride = spread_stride(bitmap.width);
  if (source->stride != bitmap.width) {
    source->padded.assign(size_t(source->stride) * size_t(bitmap.height), kUndrawn);
    for (int32_t y = 0; y < bitmap.height; ++y)
      std::copy_n(bitmap.pixels.data() + size_t(y) * bitmap.width, bitmap.width,
                  source->padded.data() + size_t(y) * source->stride);
  }
  // Each row's drawn pixels lie between its first and its last drawn one:
  // the corners of that box, over every row, hold every drawn square.
  std::array<double, kOutlineSides> reach;
  reach.fill(-std::numeric_limits<double>::infinity());
  std::array<double, kOutlineSides> nx, ny;
  for (int k = 0; k < kOutlineSides; ++k) nx[k] = std::cos(side_angle(k)), ny[k] = std::sin(side_angle(k));
  for (int32_t y = 0; y < bitmap.height; ++y) {
    const uint32_t* row = bitmap.pixels.data() + size_t(y) * bitmap.width;
    int32_t first = 0, last = bitmap.width;
    while (first < last && row[first] == kUndrawn) ++first;
    while (last > first && row[last - 1] == kUndrawn) --last;
    if (first == last) continue;
    source->drawn = true;
    for (double px : {double(first), double(last)})
      for (double py : {double(y), double(y + 1)})
        for (int k = 0; k < kOutlineSides; ++k) reach[k] = std::max(reach[k], nx[k] * px + ny[k] * py);
  }
  if (!source->drawn) return source;
  // Widened by a pixel, far more than a turn's fixed-point steps drift
  // (under 1/16 pixel): every point within it of a drawn square lies inside.
  for (double& r : reach) r += 1;
  // Corner k is where side k meets side k + 1.
  const double across = std::sin(side_angle(1));
  for (int k = 0; k < kOutlineSides; ++k) {
    const int next = (k + 1) % kOutlineSides;
    source->corners[k] = {(reach[k] * ny[next] - reach[next] * ny[k]) / across,
                          (reach[next] * nx[k] - reach[k] * nx[next]) / across};
  }
  return source;
}

// In SSE2 arithmetic: the spans need no more than the outline's margin
// gives, and the processor's own conversions to integers spare the x87's
// rounding-mode switches, several per row.
SSE2_ARITHMETIC void outline_spans(const TurnSource& source, double c, double s, int32_t pivot_x, int32_t pivot_y,
                                   int32_t face_x, int32_t face_y, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                   OutlineSpans& spans) {
  const size_t rows = size_t(std::max(0, y1 - y0));
  spans.from.assign(rows, 0);
  spans.to.assign(rows, 0);
  if (!source.drawn || rows == 0) return;
  constexpr double kNone = std::numeric_limits<double>::infinity();
  spans.low.assign(rows, kNone);
  spans.high.assign(rows, -kNone);
  // The corners on the face: the bitmap point (u, v) lies on the face at
  // (face_x + c u' - s v', face_y + s u' + c v'), u' = u - pivot_x - 0.5,
  // v' = v - pivot_y - 0.5, the inverse of the turn's mapping.
  std::array<std::array<double, 2>, kOutlineSides> on_face;
  for (int k = 0; k < kOutlineSides; ++k) {
    const double u = source.corners[k][0] - pivot_x - 0.5, v = source.corners[k][1] - pivot_y - 0.5;
    on_face[k] = {face_x + c * u - s * v, face_y + s * u + c * v};
  }
  // Each side gives each row it crosses the point where it crosses it; a
  // side along a row gives both its ends. (Written without std::min and
  // std::max, which an SSE2 routine would call rather than inline.)
  for (int k = 0; k < kOutlineSides; ++k) {
    const auto& a = on_face[k];
    const auto& b = on_face[(k + 1) % kOutlineSides];
    const double top = a[1] < b[1] ? a[1] : b[1], bottom = a[1] < b[1] ? b[1] : a[1];
    if (bottom < y0 || top > y1 - 1) continue;
    const auto first = int32_t(std::ceil(top > y0 ? top : double(y0)));
    const auto last = int32_t(std::floor(bottom < y1 - 1 ? bottom : double(y1 - 1)));
    const bool level = bottom - top < 1e-9;
    const double slope = level ? 0 : (b[0] - a[0]) / (b[1] - a[1]);
    const double left = a[0] < b[0] ? a[0] : b[0], right = a[0] < b[0] ? b[0] : a[0];
    for (int32_t y = first; y <= last; ++y) {
      const size_t i = size_t(y - y0);
      const double at = a[0] + (y - a[1]) * slope;
      const double low = level ? left : at, high = level ? right : at;
      if (low < spans.low[i]) spans.low[i] = low;
      if (high > spans.high[i]) spans.high[i] = high;
    }
  }
  // Face pixels x with low <= x <= high, within the box: the bounds clamped
  // first, so that truncation rounds up and down as it should.
  const double left = x0, right = x1;
  for (size_t i = 0; i < rows; ++i) {
    if (spans.low[i] > spans.high[i]) continue;
    const double low = spans.low[i] < left ? left : spans.low[i] > right ? right : spans.low[i];
    const double high = spans.high[i] < left ? left : spans.high[i] > right ? right : spans.high[i];
    const auto up = int32_t(low), down = int32_t(high);
    spans.from[i] = up + (up < low);
    spans.to[i] = down < x1 ? down + 1 : x1;
  }
}
