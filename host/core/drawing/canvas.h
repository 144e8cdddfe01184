// A decoded bitmap, rows top-down, one 0x00RRGGBB word per pixel, and the
// face canvas that gaugehost draws the gauge on. Pure black (0x000000) in a
// picture is never drawn: what lies beneath shows through.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y) * width + x]; }
};

inline constexpr uint32_t kUndrawn = 0x000000;

// Reads a bitmap resource: the 40-byte information header (1 plane, 8 bits
// per pixel, uncompressed, positive height), 256 colour entries of blue,
// green, red, 0, then the rows bottom-up, each padded to 4 bytes. Every size
// the header states is checked against the resource's own size; `what`
// names the resource in the HostError.
Picture decode_bitmap_resource(std::span<const uint8_t> bytes, const std::string& what);

// The canvas: the face's size, black where nothing is drawn.
struct Canvas : Picture {
  Canvas(int32_t w, int32_t h) {
    width = w;
    height = h;
    pixels.assign(size_t(w) * h, kUndrawn);
  }
  void put(int64_t x, int64_t y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + size_t(x)] = rgb;
  }
};

// Top left corner of the picture at (x, y); pure black left undrawn.
void draw_picture(Canvas& canvas, const Picture& picture, int32_t x, int32_t y);

// The picture turned `degrees` clockwise about its pixel `pivot_x, pivot_y`
// set on the face point `face_x, face_y`: the part that lies on a face of
// the given size, as a picture whose top left corner stands at (x, y),
// pure black wherever nothing lands. Drawn with draw_picture it gives what
// draw_turned_picture gives; a host may keep it while the turn holds.
struct TurnedPicture {
  int32_t x = 0, y = 0;
  Picture picture;
};
TurnedPicture turn_picture(const Picture& picture, int32_t pivot_x, int32_t pivot_y, int32_t face_x, int32_t face_y,
                           double degrees, int32_t face_width, int32_t face_height);
// The same into `turned`, reusing its pixels' storage: a needle turned every
// frame then costs no fresh allocation (and no fresh pages) per frame.
void turn_picture_into(TurnedPicture& turned, const Picture& picture, int32_t pivot_x, int32_t pivot_y,
                       int32_t face_x, int32_t face_y, double degrees, int32_t face_width, int32_t face_height);

// The picture turned `degrees` clockwise about its pixel `pivot_x, pivot_y`,
// which lands on the face point `face_x, face_y`. Each face pixel takes the
// picture pixel under its centre (nearest neighbour). Drawn straight onto
// the canvas: cheaper than turn_picture and draw_picture for a turn shown
// once.
void draw_turned_picture(Canvas& canvas, const Picture& picture, int32_t pivot_x, int32_t pivot_y, int32_t face_x,
                         int32_t face_y, double degrees);
