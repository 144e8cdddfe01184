// A bitmap as the turns read it, worked out once from its pixels:
//
//   rows     its pixels, in rows padded where their width would put every
//            row's start in the same few sets of the processor's cache (a
//            width of a multiple of 32 pixels): a turn near 90 degrees walks
//            down the bitmap's columns, and rows a power of two apart would
//            throw each other out of the cache at every step
//   outline  a convex polygon of kOutlineSides sides around every drawn
//            (not pure black) pixel's square, in bitmap pixels (pixel
//            (i, j) covers [i, i + 1) x [j, j + 1)), and a pixel wider
//            than that all round: a face pixel whose centre turns back to a
//            point outside it takes pure black, however the turn's
//            fixed-point steps drift (under 1/16 pixel), so a turn samples
//            only the face pixels inside the turned outline
//
// decode_bitmap_resource gives its bitmaps one (Bitmap::turn_source); a turn
// of a bitmap without one, or whose pixels moved since, works one out for
// that turn alone. A bitmap's pixels stay as they were decoded: whoever
// changes them in place drops turn_source.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/canvas.h"

inline constexpr int kOutlineSides = 16;

struct TurnSource {
  const uint32_t* of = nullptr;  // the pixels it was worked out from
  int32_t width = 0, height = 0;
  int32_t stride = 0;             // pixels from one row's start to the next
  std::vector<uint32_t> padded;   // the rows at `stride`, when that differs from the width
  bool drawn = false;             // whether any pixel is drawn; without one the outline is empty
  // The outline's corners (x, y), in order round it: its side k, between
  // corners k - 1 and k, touches the drawn squares from the direction k /
  // kOutlineSides of a turn from the x axis.
  std::array<std::array<double, 2>, kOutlineSides> corners{};

  const uint32_t* rows() const { return padded.empty() ? of : padded.data(); }
  bool describes(const Bitmap& bitmap) const {
    return of == bitmap.pixels.data() && width == bitmap.width && height == bitmap.height;
  }
};

std::shared_ptr<const TurnSource> make_turn_source(const Bitmap& bitmap);

// The span of face pixels of each face row [y0, y1) that may take a drawn
// pixel of a bitmap turned as turned_runs turns it (canvas.cpp): face pixel
// (x, y) takes the bitmap point (c dx + s dy + pivot_x + 0.5,
// -s dx + c dy + pivot_y + 0.5), dx = x - face_x, dy = y - face_y, stepped
// in 16.16 fixed point. The spans are the face pixels inside the turned
// outline, clipped to [x0, x1): row y0 + i is [from[i], to[i]), empty
// where it takes nothing. Kept by the caller, so that a turn every frame
// allocates nothing.
struct OutlineSpans {
  std::vector<int32_t> from, to;
  std::vector<double> low, high;  // the outline's reach on each row, while working them out
};
void outline_spans(const TurnSource& source, double c, double s, int32_t pivot_x, int32_t pivot_y, int32_t face_x,
                   int32_t face_y, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OutlineSpans& spans);
