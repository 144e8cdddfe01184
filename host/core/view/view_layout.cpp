#include "view/view_layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kColumnWidth = 460;
constexpr int kLogHeight = 140;
constexpr int kStatusHeight = 20;
constexpr int kLeastLeftWidth = 300;  // the log's width beside a small face

}  // namespace

ViewLayout view_layout(int face_width, int face_height, int scale, size_t variable_count) {
  int face_w = face_width * scale, face_h = face_height * scale;
  int left_w = std::max(face_w, kLeastLeftWidth);
  int column_x = kMargin + left_w + kMargin;
  int column_h = int(variable_count) * kVariableRowHeight;
  int body_h = std::max(face_h + kMargin + kLogHeight, column_h);
  int client_w = column_x + kColumnWidth + kMargin, client_h = kMargin + body_h + kMargin + kStatusHeight + kMargin;
  return {.face = {kMargin, kMargin, face_w, face_h},
          .log = {kMargin, kMargin + face_h + kMargin, left_w, kLogHeight},
          .column = {column_x, kMargin, kColumnWidth, column_h},
          .status = {kMargin, kMargin + body_h + kMargin, client_w - 2 * kMargin, kStatusHeight},
          .client_width = client_w,
          .client_height = client_h};
}

int fitting_scale(int face_width, int face_height, int scale, size_t variable_count, int room_width, int room_height) {
  for (; scale > 1; --scale) {
    ViewLayout at = view_layout(face_width, face_height, scale, variable_count);
    if (at.client_width <= room_width && at.client_height <= room_height) break;
  }
  return std::max(scale, 1);
}
