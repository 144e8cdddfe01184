// A decoded bitmap, rows top-down, one 0x00RRGGBB word per pixel, and the
// face canvas that gaugehost draws the gauge on. Pure black (0x000000) in a
// bitmap is never drawn: what lies beneath shows through.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct TurnSource;

struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;
  // What turning it reads, worked out once (turn_source.h); null for a
  // bitmap that is not decoded, whose turns work it out each time.
  std::shared_ptr<const TurnSource> turn_source;

  uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x]; }
};

inline constexpr uint32_t kUndrawn = 0x000000;

// Reads a bitmap resource: the 40-byte information header (1 plane, 8 bits
// per pixel, uncompressed, positive height), 256 colour entries of blue,
// green, red, 0, then the rows bottom-up, each padded to 4 bytes. Every size
// the header states is checked against the resource's own size; `what`
// names the resource in the HostError. The bitmap comes with its
// turn_source.
Bitmap decode_bitmap_resource(std::span<const uint8_t> bytes, const std::string& what);

// The canvas: the face's size, black where nothing is drawn.
struct Canvas : Bitmap {
  Canvas(int32_t w, int32_t h) {
    width = w;
    height = h;
    pixels.assign(size_t(w) * h, kUndrawn);
  }
  void put(int64_t x, int64_t y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + size_t(x)] = rgb;
  }
};

// Top left corner of the bitmap at (x, y); pure black left undrawn.
void draw_bitmap(Canvas& canvas, const Bitmap& bitmap, int32_t x, int32_t y);
// The bitmap turned `degrees` clockwise about its pixel `pivot_x, pivot_y`
// set on the face point `face_x, face_y`: the part that lies on a face of
// the given size, as a bitmap whose top left corner stands at (x, y),
// pure black wherever nothing lands. Drawn with draw_bitmap it gives what
// draw_turned_bitmap gives; a host may keep it while the turn holds.
struct TurnedBitmap {
  int32_t x = 0, y = 0;
  Bitmap bitmap;
};
TurnedBitmap turn_bitmap(const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y, int32_t face_x, int32_t face_y,
                           double degrees, int32_t face_width, int32_t face_height);
// The same into `turned`, reusing its pixels' storage: a needle turned every
// frame then costs no fresh allocation (and no fresh pages) per frame.
void turn_bitmap_into(TurnedBitmap& turned, const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y,
                       int32_t face_x, int32_t face_y, double degrees, int32_t face_width, int32_t face_height);

// The bitmap turned `degrees` clockwise about its pixel `pivot_x, pivot_y`,
// which lands on the face point `face_x, face_y`. Each face pixel takes the
// bitmap pixel under its centre (nearest neighbour). Drawn straight onto
// the canvas: cheaper than turn_bitmap and draw_bitmap for a turn shown
// once.
void draw_turned_bitmap(Canvas& canvas, const Bitmap& bitmap, int32_t pivot_x, int32_t pivot_y, int32_t face_x,
                         int32_t face_y, double degrees);
