#include "drawing/text_box_cache.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Fills the box with the text's first character as its colour, or gives a
// box one pixel short when asked to, and counts what it is asked to do.
struct Counts {
  int made = 0, draws = 0;
  bool short_box = false;
};

class FakeDrawer : public TextBoxDrawer {
 public:
  FakeDrawer(const TextBoxStyle& style, Counts& counts) : style_(style), counts_(counts) { ++counts.made; }
  void draw(const char* text, std::vector<uint32_t>& pixels) override {
    ++counts_.draws;
    pixels.assign(size_t(style_.width) * style_.height - (counts_.short_box ? 1 : 0), uint32_t(uint8_t(text[0])));
  }

 private:
  TextBoxStyle style_;
  Counts& counts_;
};

StringElement string_at(int32_t x, int32_t y, int32_t w, int32_t h) {
  StringElement s{};
  s.header.position = {x, y};
  s.width = w, s.height = h;
  std::strcpy(s.font_face, "Arial");
  return s;
}

class TextBoxCacheTest : public ::testing::Test {
 protected:
  Counts counts;
  TextBoxCache cache{[this](const TextBoxStyle& style) { return std::make_unique<FakeDrawer>(style, counts); }};
  Canvas canvas{6, 4};
};

TEST_F(TextBoxCacheTest, DrawsOnlyWhatChangedAndMakesADrawerPerStyle) {
  StringElement s = string_at(1, 1, 3, 2);
  struct Case {
    const char* text;
    void (*change)(StringElement&);  // a drawing field changed before the paint, or none
    int made, draws;
  } paints[] = {
      {"A", nullptr, 1, 1},
      {"A", nullptr, 1, 1},  // unchanged: copied
      {"B", nullptr, 1, 2},  // a new text, same drawer
      {"B", [](StringElement& e) { e.text_colour = 0xFF; }, 2, 3},
      {"B", [](StringElement& e) { e.font_face[0] = 'C'; }, 3, 4},
      {"B", [](StringElement& e) { e.charset = 2; }, 4, 5},
      {"B", [](StringElement& e) { e.reserved_188 = 9; }, 4, 5},  // read by no drawer
  };
  for (const Case& p : paints) {
    if (p.change) p.change(s);
    cache.paint(canvas, s, p.text);
    EXPECT_EQ(counts.made, p.made) << "after painting " << p.text;
    EXPECT_EQ(counts.draws, p.draws) << "after painting " << p.text;
    EXPECT_EQ(canvas.at(1, 1), uint32_t(p.text[0])) << "after painting " << p.text;
  }
  EXPECT_EQ(cache.drawn_texts(), 5u);

  StringElement other = string_at(0, 0, 1, 1);  // each record has its own box
  cache.paint(canvas, other, "B");
  EXPECT_EQ(counts.made, 5);
  EXPECT_EQ(cache.drawn_texts(), 6u);
}

TEST_F(TextBoxCacheTest, PlacesTheBoxClippedToTheCanvas) {
  struct Case {
    StringElement string;
    int painted;  // canvas pixels the box covers
  } cases[] = {
      {string_at(1, 1, 3, 2), 6},
      {string_at(4, 3, 3, 2), 2},   // over the right and bottom edges
      {string_at(-2, -1, 3, 2), 1},  // over the left and top edges
      {string_at(1, 1, 0, 2), 0},    // no box
      {string_at(1, 1, 3, -1), 0},
  };
  for (const Case& c : cases) {
    Canvas fresh(6, 4);
    cache.paint(fresh, c.string, "A");
    int painted = 0;
    for (uint32_t p : fresh.pixels) painted += p == 'A';
    EXPECT_EQ(painted, c.painted) << "box at (" << c.string.header.position.x << ", " << c.string.header.position.y
                                  << ") " << c.string.width << " x " << c.string.height;
  }
}

TEST_F(TextBoxCacheTest, ABoxShortOfPixelsIsNeverReadPastItsEnd) {
  counts.short_box = true;
  cache.paint(canvas, string_at(0, 0, 3, 2), "A");
  EXPECT_EQ(canvas.at(1, 1), uint32_t('A'));
  EXPECT_EQ(canvas.at(2, 1), 0u) << "the pixel the drawer left out";
}

}  // namespace
