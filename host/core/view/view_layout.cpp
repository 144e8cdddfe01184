/*
 * Works out the boxes from the left column to the right and from top to bottom, then the client
 * size that encloses them.
 */
#include "view/view_layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kPanelWidth = 460;
constexpr int kLogHeight = 140;
constexpr int kStatusHeight = 20;
constexpr int kLeastLeftWidth = 300;  // the log's width beside a small face

}  // namespace

ViewLayout view_layout(int face_width, int face_height, int scale, size_t variable_count) {
  int face_w = face_width * scale, face_h = face_height * scale;
  int left_w = std::max(face_w, kLeastLeftWidth);
  int panel_x = kMargin + left_w + kMargin;
  int panel_h = int(variable_count) * kPanelRowHeight;
  // The taller column places the status line: a face 100 high at scale 1 needs 100 + 8 + 140 =
  // 248, 11 variables need 11 x 58 = 638, so the status line starts at 8 + 638 + 8 = 654.
  int body_h = std::max(face_h + kMargin + kLogHeight, panel_h);
  int client_w = panel_x + kPanelWidth + kMargin, client_h = kMargin + body_h + kMargin + kStatusHeight + kMargin;
  return {.face = {kMargin, kMargin, face_w, face_h},
          .log = {kMargin, kMargin + face_h + kMargin, left_w, kLogHeight},
          .panel = {panel_x, kMargin, kPanelWidth, panel_h},
          .status = {kMargin, kMargin + body_h + kMargin, client_w - 2 * kMargin, kStatusHeight},
          .client_width = client_w,
          .client_height = client_h};
}
