#include "view/face_point.h"

std::optional<FacePoint> face_point(int x, int y, int scale, int face_width, int face_height) {
  // Before dividing: a division rounds a pixel just left of or above the
  // face towards 0, onto it.
  if (x < 0 || y < 0 || scale <= 0) return std::nullopt;
  FacePoint at{.x = x / scale, .y = y / scale};
  if (at.x >= face_width || at.y >= face_height) return std::nullopt;
  return at;
}
