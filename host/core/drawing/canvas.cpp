#include "drawing/canvas.h"

#include "image_files/image_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "base/host_error.h"
#include "drawing/drawn_rows.h"
#include "drawing/sse2_arithmetic.h"
#include "drawing/turn_source.h"
#include "drawing/turned_row.h"

namespace {

uint32_t u32_at(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16_at(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kColourTableSize = 256 * 4;

}  // namespace

Bitmap decode_bitmap_resource(std::span<const uint8_t> bytes, const std::string& what) {
  auto fail = [&](const std::string& why) { return HostError(what + ": " + why); };
  if (bytes.size() < kInfoHeaderSize)
    throw fail("only " + std::to_string(bytes.size()) + " bytes, less than the 40-byte bitmap header");
  uint32_t header_size = u32_at(bytes, 0);
  auto width = static_cast<int32_t>(u32_at(bytes, 4));
  auto height = static_cast<int32_t>(u32_at(bytes, 8));
  uint16_t planes = u16_at(bytes, 12), bits = u16_at(bytes, 14);
  uint32_t compression = u32_at(bytes, 16), image_size = u32_at(bytes, 20), colours_used = u32_at(bytes, 32);
  if (header_size != kInfoHeaderSize) throw fail("header size " + std::to_string(header_size) + ", not 40");
  if (planes != 1 || bits != 8) throw fail(std::to_string(planes) + " plane(s) of " + std::to_string(bits) + " bits per pixel; gaugehost reads 1 plane of 8");
  if (compression != 0) throw fail("compression " + std::to_string(compression) + "; gaugehost reads uncompressed bitmaps");
  if (width <= 0 || height <= 0 || width > kLargestImageSide || height > kLargestImageSide)
    throw fail("size " + std::to_string(width) + " x " + std::to_string(height) + " (width and height 1 to " +
               std::to_string(kLargestImageSide) + ", rows bottom-up)");
  if (colours_used != 0 && colours_used != 256) throw fail(std::to_string(colours_used) + " colours used; gaugehost reads 256-entry colour tables");
  size_t stride = (size_t(width) + 3) & ~size_t(3);
  size_t pixel_bytes = stride * size_t(height);
  if (image_size != 0 && image_size != pixel_bytes)
    throw fail("header gives an image size of " + std::to_string(image_size) + " bytes, but " + std::to_string(width) + " x " +
               std::to_string(height) + " needs " + std::to_string(pixel_bytes));
  size_t needed = kInfoHeaderSize + kColourTableSize + pixel_bytes;
  if (bytes.size() < needed)
    throw fail("header promises " + std::to_string(needed) + " bytes, but the resource holds " + std::to_string(bytes.size()));

  uint32_t colours[256];
  for (size_t i = 0; i < 256; ++i) {
    size_t at = kInfoHeaderSize + 4 * i;
    colours[i] = uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 1]) << 8 | bytes[at];
  }
  Bitmap bitmap{width, height, std::vector<uint32_t>(size_t(width) * height)};
  const uint8_t* rows = bytes.data() + kInfoHeaderSize + kColourTableSize;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = rows + stride * size_t(height - 1 - y);
    for (int32_t x = 0; x < width; ++x) bitmap.pixels[size_t(y) * width + x] = colours[row[x]];
  }
  bitmap.turn_source = make_turn_source(bitmap);
  return bitmap;
}

void draw_bitmap(Canvas& canvas, const Bitmap& bitmap, int32_t x, int32_t y) {
  // Clipped once to the canvas, then row copies that skip pure black.
  int64_t left = std::max<int64_t>(0, -int64_t{x}), right = std::min<int64_t>(bitmap.width, int64_t{canvas.width} - x);
  int64_t top = std::max<int64_t>(0, -int64_t{y}), bottom = std::min<int64_t>(bitmap.height, int64_t{canvas.height} - y);
  if (left >= right) return;
  for (int64_t row = top; row < bottom; ++row)
    copy_drawn(canvas.pixels.data() + size_t(y + row) * canvas.width + size_t(x + left),
               bitmap.pixels.data() + size_t(row) * bitmap.width + left, size_t(right - left));
}

namespace {

template <class Int>
Int ceil_div(Int a, Int b) { return a / b + (a % b != 0 && (a % b > 0) == (b > 0)); }
template <class Int>
Int floor_div(Int a, Int b) { return a / b - (a % b != 0 && (a % b > 0) != (b > 0)); }

// The steps k in [0, n) at which p + k * d lies in [0, limit).
template <class Int>
std::pair<Int, Int> steps_inside_as(Int p, Int d, Int limit, Int n) {
  Int lo = 0, hi = n;
  if (d == 0) return p >= 0 && p < limit ? std::pair{lo, hi} : std::pair{lo, lo};
  if (d > 0) {
    if (p < 0) lo = ceil_div<Int>(-p, d);
    hi = std::min(hi, ceil_div<Int>(limit - p, d));
  } else {
    if (p >= limit) lo = floor_div<Int>(p - limit, -d) + 1;
    hi = std::min<Int>(hi, p >= 0 ? floor_div<Int>(p, -d) + 1 : 0);
  }
  return {std::max<Int>(lo, 0), hi};
}

// In 32-bit arithmetic wherever every term and their sums fit, as they do
// for any bitmap and face gaugehost reads: on a 32-bit processor a 64-bit
// division is a library call, and each row of a turn takes up to four.
std::pair<int64_t, int64_t> steps_inside(int64_t p, int64_t d, int64_t limit, int64_t n) {
  constexpr int64_t kRoom = int64_t{1} << 30;
  auto fits = [](int64_t v) { return v > -kRoom && v < kRoom; };
  if (fits(p) && fits(d) && fits(limit) && fits(n)) {
    auto [lo, hi] = steps_inside_as<int32_t>(int32_t(p), int32_t(d), int32_t(limit), int32_t(n));
    return {lo, hi};
  }
  return steps_inside_as<int64_t>(p, d, limit, n);
}

// llround of a value the row's arithmetic rounded to a double: in 32-bit
// arithmetic, through SSE2, where it fits (std::llround is a library call
// on a 32-bit processor), the same integer either way.
SSE2_ARITHMETIC int64_t rounded(double v) {
  if (!(v > -1073741824.0 && v < 1073741824.0)) return std::llround(v);
  auto whole = int32_t(v);  // toward zero
  double part = v - whole;  // exact
  return int64_t{whole} + (part >= 0.5) - (part <= -0.5);
}

// The turn source of a bitmap: its own, or one worked out into `made`.
const TurnSource& source_of(const Bitmap& bitmap, std::shared_ptr<const TurnSource>& made) {
  if (bitmap.turn_source && bitmap.turn_source->describes(bitmap)) return *bitmap.turn_source;
  made = make_turn_source(bitmap);
  return *made;
}

// Where the bitmap turned `degrees` about its pixel (pivot_x, pivot_y), set
// on the face point (face_x, face_y), lands on a face of the given size:
// `box(x0, y0, x1, y1)` gets the face box it can touch, then `run(y, from,
// to, qx, qy, dqx, dqy)` each row's run of face pixels [from, to) that may
// take a drawn bitmap pixel, the first at 16.16 bitmap point (qx, qy), each
// next one (dqx, dqy) on, for every row of the box (an empty run where the
// row takes none). Each face pixel takes the bitmap pixel under its centre;
// those left out of the runs take pure black.
template <class Box, class Run>
SSE2_ARITHMETIC void turned_runs(const Bitmap& bitmap, const TurnSource& source, int32_t pivot_x, int32_t pivot_y,
                                 int32_t face_x, int32_t face_y, double degrees, int32_t face_width,
                                 int32_t face_height, Box box, Run run) {
  if (!std::isfinite(degrees)) degrees = 0;
  double radians = std::fmod(degrees, 360.0) * std::numbers::pi / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  // Only face pixels near the turned bitmap can land inside it: the box
  // around its turned corners, widened by two pixels against rounding.
  double min_x = 1e300, max_x = -1e300, min_y = 1e300, max_y = -1e300;
  for (double u : {-0.5 - pivot_x, bitmap.width - 0.5 - pivot_x})
    for (double v : {-0.5 - pivot_y, bitmap.height - 0.5 - pivot_y}) {
      double fx = c * u - s * v + face_x, fy = s * u + c * v + face_y;
      min_x = std::min(min_x, fx), max_x = std::max(max_x, fx);
      min_y = std::min(min_y, fy), max_y = std::max(max_y, fy);
    }
  auto clamp = [](double v, int32_t hi) { return int32_t(std::clamp(v, 0.0, double(hi))); };
  int32_t x0 = clamp(std::floor(min_x) - 2, face_width), x1 = clamp(std::ceil(max_x) + 3, face_width);
  int32_t y0 = clamp(std::floor(min_y) - 2, face_height), y1 = clamp(std::ceil(max_y) + 3, face_height);
  box(x0, y0, x1, y1);
  // Within the box, only the pixels near the turned outline of the drawn
  // pixels can take one: a round card's corners, a needle's sides.
  static thread_local OutlineSpans outline;
  outline_spans(source, c, s, pivot_x, pivot_y, face_x, face_y, x0, y0, x1, y1, outline);
  // Along a row the bitmap point moves by (c, -s) per face pixel: stepped
  // in 16.16 fixed point from the row's first pixel, worked out exactly.
  // Over a row of at most 8192 pixels the steps drift by under 1/16 pixel.
  constexpr double kOne = 65536.0;
  const int64_t step_x = std::llround(c * kOne), step_y = std::llround(-s * kOne);
  const int64_t width = int64_t{bitmap.width} << 16, height = int64_t{bitmap.height} << 16;
  for (int32_t y = y0; y < y1; ++y) {
    const int32_t near_from = outline.from[size_t(y - y0)], near_to = outline.to[size_t(y - y0)];
    if (near_from >= near_to) {
      run(y, x0, x0, 0, 0, int32_t(step_x), int32_t(step_y));
      continue;
    }
    // Face pixel centre relative to the pivot, turned back into the bitmap.
    double dx = x0 + 0.5 - face_x - 0.5, dy = y + 0.5 - face_y - 0.5;
    int64_t px = rounded((c * dx + s * dy + pivot_x + 0.5) * kOne);
    int64_t py = rounded((-s * dx + c * dy + pivot_y + 0.5) * kOne);
    // Only the steps near the outline that land inside the bitmap: all of
    // them when both ends do (the bitmap is convex), else those found by
    // division.
    int64_t first = near_from - x0, last = near_to - x0;
    auto inside = [&](int64_t k) {
      const int64_t qx = px + k * step_x, qy = py + k * step_y;
      return qx >= 0 && qy >= 0 && qx < width && qy < height;
    };
    if (!inside(first) || !inside(last - 1)) {
      // (Without std::min and std::max, which this SSE2 routine would call
      // rather than inline.)
      auto [lo_x, hi_x] = steps_inside(px, step_x, width, x1 - x0);
      auto [lo_y, hi_y] = steps_inside(py, step_y, height, x1 - x0);
      first = lo_x > first ? lo_x : first, first = lo_y > first ? lo_y : first;
      last = hi_x < last ? hi_x : last, last = hi_y < last ? hi_y : last;
    }
    // Inside the bitmap both stay below 2^29: 32-bit steps suffice.
    if (first >= last) first = last = 0;
    run(y, x0 + int32_t(first), x0 + int32_t(last), int32_t(px + first * step_x), int32_t(py + first * step_y),
        int32_t(step_x), int32_t(step_y));
  }
}

}  // namespace

TurnedBitmap turn_bitmap(const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y, int32_t face_x, int32_t face_y,
                           double degrees, int32_t face_width, int32_t face_height) {
  TurnedBitmap turned;
  turn_bitmap_into(turned, bitmap, pivot_x, pivot_y, face_x, face_y, degrees, face_width, face_height);
  return turned;
}

// In SSE2 arithmetic, as turned_runs is.
SSE2_ARITHMETIC void turn_bitmap_into(TurnedBitmap& turned, const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y,
                                      int32_t face_x, int32_t face_y, double degrees, int32_t face_width,
                                      int32_t face_height) {
  const RowWalk walk = widest_row_walk();
  std::shared_ptr<const TurnSource> made;
  const TurnSource& source = source_of(bitmap, made);
  turned_runs(
      bitmap, source, pivot_x, pivot_y, face_x, face_y, degrees, face_width, face_height,
      [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        turned.x = x0, turned.y = y0;
        turned.bitmap.width = x1 - x0, turned.bitmap.height = y1 - y0;
        // Every pixel is written below, each row once: no fill beforehand.
        turned.bitmap.pixels.resize(size_t(x1 - x0) * size_t(y1 - y0));
      },
      [&](int32_t y, int32_t first, int32_t last, int32_t qx, int32_t qy, int32_t dqx, int32_t dqy) {
        uint32_t* row = turned.bitmap.pixels.data() + size_t(y - turned.y) * turned.bitmap.width;
        const int32_t from = first - turned.x, to = last - turned.x;
        std::fill(row, row + from, kUndrawn);
        sample_turned_row(walk, row + from, source.rows(), source.stride, to - from, qx, qy, dqx, dqy);
        std::fill(row + to, row + turned.bitmap.width, kUndrawn);
      });
}

SSE2_ARITHMETIC void draw_turned_bitmap(Canvas& canvas, const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y,
                                        int32_t face_x, int32_t face_y, double degrees) {
  // Straight onto the canvas: no turned bitmap to fill, then copy again.
  const RowWalk walk = widest_row_walk();
  std::shared_ptr<const TurnSource> made;
  const TurnSource& source = source_of(bitmap, made);
  turned_runs(
      bitmap, source, pivot_x, pivot_y, face_x, face_y, degrees, canvas.width, canvas.height,
      [](int32_t, int32_t, int32_t, int32_t) {},
      [&](int32_t y, int32_t first, int32_t last, int32_t qx, int32_t qy, int32_t dqx, int32_t dqy) {
        uint32_t* row = canvas.pixels.data() + size_t(y) * canvas.width;
        sample_turned_row_drawn(walk, row + first, source.rows(), source.stride, last - first, qx, qy, dqx, dqy);
      });
}
