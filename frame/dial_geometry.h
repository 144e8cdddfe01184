// A dial's geometry: the needle's pivot, the radius of its marks and the
// angle of each value, stated once for the records (dial_scale.h) and the
// art, which draws its ticks at dial_point(dial, mark.degrees): the very
// points of the needle's scale table. Plain arithmetic, so the art
// generator, a program of the build machine, uses it too.
#pragma once
#include <cstdint>

struct DialPivot {
  int32_t x;  // face pixels, right from the left edge
  int32_t y;  // face pixels, down from the top edge
};

struct Dial {
  DialPivot pivot;  // face pixels: where the needle turns
  double radius;    // face pixels from the pivot to the marks
};

struct DialMark {
  double value;    // the variable's value, as the needle shows it
  double degrees;  // clockwise from straight up, as a dial is read: 90 right, 180 down
};

namespace dial_math {

inline constexpr double kPi = 3.14159265358979323846;

// sin(x) for any x in radians: brought into [-pi, pi], then its series,
// which there is exact to far below a pixel.
constexpr double sine(double x) {
  const double turn = 2 * kPi;
  const long long turns = static_cast<long long>(x / turn);
  x -= static_cast<double>(turns) * turn;
  if (x > kPi) x -= turn;
  if (x < -kPi) x += turn;
  double term = x, sum = x;
  for (int n = 1; n < 20; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr double cosine(double x) { return sine(x + kPi / 2); }

constexpr int32_t nearest(double v) {
  return v >= 0 ? static_cast<int32_t>(v + 0.5) : -static_cast<int32_t>(-v + 0.5);
}

}  // namespace dial_math

// The face pixel `radius` from the pivot at `degrees` (clockwise from up),
// rounded to the nearest pixel.
struct DialPoint {
  int32_t x, y;  // face pixels
};

constexpr DialPoint dial_point(const Dial& dial, double degrees) {
  const double radians = degrees * dial_math::kPi / 180.0;
  return {
      .x = dial.pivot.x + dial_math::nearest(dial.radius * dial_math::sine(radians)),
      .y = dial.pivot.y - dial_math::nearest(dial.radius * dial_math::cosine(radians)),
  };
}
