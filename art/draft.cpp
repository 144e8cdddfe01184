#include "draft.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace art {

Draft::Draft(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a drawing surface");
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GRAY);
}

Draft::~Draft() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Draft::set_colour(Rgb c, double alpha) {
  cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

uint32_t* Draft::row(int y) {
  unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
}

static uint32_t opaque(Rgb c) {
  return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

void Draft::fill_box(PixelBox box, Rgb c) {
  cairo_surface_flush(surface_);
  for (int y = std::max(box.y0, 0); y <= std::min(box.y1, height_ - 1); ++y)
    for (int x = std::max(box.x0, 0); x <= std::min(box.x1, width_ - 1); ++x)
      row(y)[x] = opaque(c);
  cairo_surface_mark_dirty(surface_);
}

void Draft::set_pixel(int x, int y, Rgb c) { fill_box({x, y, x, y}, c); }

void Draft::blend_pixel(int x, int y, Rgb c, double coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cairo_surface_flush(surface_);
  uint32_t old = row(y)[x];
  auto over = [coverage](uint32_t dst, uint8_t src) {
    return static_cast<uint32_t>(src * coverage + dst * (1.0 - coverage) + 0.5);
  };
  uint32_t a = over(old >> 24, 255);
  uint32_t r = over((old >> 16) & 0xFF, c.r);
  uint32_t g = over((old >> 8) & 0xFF, c.g);
  uint32_t b = over(old & 0xFF, c.b);
  row(y)[x] = (a << 24) | (r << 16) | (g << 8) | b;
  cairo_surface_mark_dirty(surface_);
}

void Draft::paste(const IndexedImage& image, int x0, int y0) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.indices[y * image.width + x] != 0)
        set_pixel(x0 + x, y0 + y, image.at(x, y));
}

void Draft::mirror_left_right() {
  cairo_surface_flush(surface_);
  for (int y = 0; y < height_; ++y) std::reverse(row(y), row(y) + width_);
  cairo_surface_mark_dirty(surface_);
}

void Draft::write_png(const char* path) {
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot write ") + path);
}

Draft::Resolved Draft::resolve() {
  cairo_surface_flush(surface_);
  Resolved out{width_, height_, {}, {}};
  out.colours.reserve(static_cast<size_t>(width_) * height_);
  out.see_through.reserve(static_cast<size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row(y)[x];
      uint32_t a = p >> 24;
      if (a < 128) {
        out.colours.push_back(see_through);
        out.see_through.push_back(true);
        continue;
      }
      auto unmultiply = [a](uint32_t v) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
      };
      out.colours.push_back(
          {unmultiply((p >> 16) & 0xFF), unmultiply((p >> 8) & 0xFF), unmultiply(p & 0xFF)});
      out.see_through.push_back(false);
    }
  }
  return out;
}

}  // namespace art
