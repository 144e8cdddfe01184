// What an element kind's drawer (element_drawer.h) may ask of the
// installation it works for: its bitmaps, the host storage that records
// point at, and the text painter. ElementHost is the one that answers; the
// drawers know nothing else of it, so neither header needs the other.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "drawing/canvas.h"
#include "element_records.h"

// How a string element's text reaches the canvas: GDI on Windows.
// How many changed texts a painter put together from glyphs it keeps, and
// how many it had the system draw whole; bench reports both.
struct PaintedTexts {
  size_t assembled = 0, drawn = 0;
};

class TextPainter {
 public:
  virtual ~TextPainter() = default;
  virtual void paint(Canvas& canvas, const StringElement& string, const char* text) = 0;
  virtual PaintedTexts painted_texts() const = 0;
};

// What a static's host_image points at: the image size lies 4 bytes in.
struct HostImage {
  uint32_t resource_id;
  int32_t width;
  int32_t height;
};
static_assert(offsetof(HostImage, width) == 4 && offsetof(HostImage, height) == 8);

// A string's text buffer holds its char_count characters and the NUL, and
// never fewer than 256 bytes; validation refuses a char_count above
// kMostStringCharacters (records/record_checks.h).
inline constexpr size_t kLeastTextBuffer = 256;
inline size_t text_buffer_size(const StringElement& string) {
  return std::max<size_t>(kLeastTextBuffer, size_t(string.char_count) + 1);
}

// What an installation keeps of one element between its update and its
// draw; each kind uses its own fields (element_drawer.h).
struct ElementState {
  double shown = 0;                 // a needle's value shown, an icon's state
  size_t text_size = 0;             // a string's text buffer, in bytes
  double slide_x = 0, slide_y = 0;  // a slider's movement in pixels
  // A needle's bitmap as last turned, kept while its turn and placing
  // hold: turning costs several times a plain copy of the pixels.
  struct Turn {
    uint32_t resource_id;
    int32_t pivot_x, pivot_y, face_x, face_y;
    double degrees;
    bool operator==(const Turn&) const = default;
  };
  std::optional<Turn> turn;
  TurnedBitmap turned;
  // The turn drawn last frame: a needle whose turn changes every frame is
  // drawn straight onto the canvas, and kept only once a turn holds.
  std::optional<Turn> last_turn;
};

class ElementResources {
 public:
  virtual ~ElementResources() = default;
  // The bitmap, loaded on its first use and kept; throws HostError when it
  // is missing or broken.
  virtual const Bitmap& load(uint32_t resource_id) = 0;
  // A bitmap loaded before; throws HostError for one never loaded.
  virtual const Bitmap& bitmap(uint32_t resource_id) const = 0;
  // Host storage that lives until the next install.
  virtual HostImage* keep_host_image(const HostImage& image) = 0;
  virtual char* keep_text_buffer(size_t bytes) = 0;
  virtual TextPainter& text_painter() = 0;
};
