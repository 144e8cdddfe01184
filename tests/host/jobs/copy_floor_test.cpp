#include "jobs/copy_floor.h"

#include <gtest/gtest.h>

#include <memory>

#include "fake_module.h"

namespace {

// Bitmaps 1, 2 and 3 are 1 x 2, 2 x 3 and 3 x 4 pixels; an icon's later
// states, 3 resource numbers on, are the size of its first.
class SizedBitmaps : public BitmapSource {
 public:
  Bitmap load(uint32_t id) override {
    auto width = static_cast<int32_t>((id - 1) % 3 + 1), height = width + 1;
    return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), 0x808080)};
  }
};

class NoText : public TextPainter {
 public:
  void paint(Canvas&, const StringElement&, const char*) override {}
  PaintedTexts painted_texts() const override { return {}; }
};

// Each installed element's span as its record stands: a static or an icon
// (state 0's bitmap) at its position, a needle with its pivot pixel
// (`offset`) on its position, a string's text box with no pixels.
TEST(CopyFloor, SpansPlaceEachKindAsItsRecordStands) {
  auto m = std::make_unique<FakeModule>();
  m->face_children[2] = &m->string.header;
  m->face.header.position = {1, 2};
  m->needle.header.position = {30, 40};
  m->needle.header.offset = {5, 6};
  m->icon.header.position = {7, 8};
  m->string.header.position = {9, 10};
  m->string.width = 11, m->string.height = 12;
  const ModuleImage image = m->image();
  const ModuleGraph graph = validate_module(image, &m->linkage, m->imports);
  const GaugeGraph& gauge = graph.gauges[0];
  SimulatorModel model;
  SizedBitmaps bitmaps;
  NoText text;
  ElementHost host(image, gauge, model, bitmaps, text);
  host.install(gauge.elements[0].element, 0);

  struct Case {
    const char* what;
    uint32_t bitmap;  // 0 for a text box
    Span place;       // pixels left null: compared with the bitmap's
  } cases[] = {
      {"face", 1, {nullptr, 1, 2, 1, 2}},
      {"needle", 2, {nullptr, 2, 3, 25, 34}},
      {"icon", 3, {nullptr, 3, 4, 7, 8}},
      {"string", 0, {nullptr, 11, 12, 9, 10}},
  };
  std::vector<Span> spans = drawn_spans(host);
  ASSERT_EQ(spans.size(), std::size(cases));
  for (size_t i = 0; i < spans.size(); ++i) {
    const Case& c = cases[i];
    const Span& got = spans[i];
    EXPECT_EQ(got.pixels, c.bitmap ? host.bitmap(c.bitmap).pixels.data() : nullptr) << c.what;
    EXPECT_EQ((std::vector<int32_t>{got.width, got.height, got.x, got.y}),
              (std::vector<int32_t>{c.place.width, c.place.height, c.place.x, c.place.y}))
        << c.what << ": width, height, x, y";
  }
}

// A 2 x 2 bitmap (1 2 / 3 4) copied into a 4 x 3 frame at several places,
// partly or wholly off it, and a text box, filled with 0 over a frame of 9s.
TEST(CopyFloor, CopiesEachSpanClippedToTheFrame) {
  const uint32_t bitmap[] = {1, 2, 3, 4};
  struct Case {
    const char* what;
    Span span;
    std::vector<uint32_t> frame;
  } cases[] = {
      {"inside", {bitmap, 2, 2, 1, 1}, {9, 9, 9, 9, 9, 1, 2, 9, 9, 3, 4, 9}},
      {"off the left and top", {bitmap, 2, 2, -1, -1}, {4, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"off the right and bottom", {bitmap, 2, 2, 3, 2}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1}},
      {"wholly off", {bitmap, 2, 2, 4, 0}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"far off, no overflow", {bitmap, 2, 2, INT32_MAX - 1, INT32_MAX - 1}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {"a text box", {nullptr, 3, 1, 1, 2}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Canvas frame(4, 3);
    frame.pixels.assign(12, 9);
    copy_spans(frame, {c.span});
    EXPECT_EQ(frame.pixels, c.frame) << c.what;
  }
}

}  // namespace
