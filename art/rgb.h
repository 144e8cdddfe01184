// One colour as the bitmaps store it: 8 bits per channel.
#pragma once

#include <cstdint>

namespace art {

struct Rgb {
  uint8_t r;
  uint8_t g;
  uint8_t b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The see-through colour: the host leaves such pixels undrawn.
inline constexpr Rgb see_through{0, 0, 0};

// Linear mix of two colours; t = 0 gives a, t = 1 gives b.
inline Rgb mix(Rgb a, Rgb b, double t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(x + (y - x) * t + 0.5);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

}  // namespace art
