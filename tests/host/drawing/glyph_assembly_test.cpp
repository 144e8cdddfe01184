#include "drawing/glyph_assembly.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t B = 0x000000;  // background
constexpr uint32_t G = 0x00FF00;  // ink
constexpr uint32_t N = kNoInk;

// A 5 x 4 cell with the pen point at (1, 1).
TEST(GlyphAssembly, TakesTheInkOfACellInItsSmallestBox) {
  struct Case {
    const char* what;
    std::vector<uint32_t> cell;
    GlyphImage expected;
  } cases[] = {
      {"nothing drawn", {B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B}, {3, 3}},
      {"one pixel at the pen", {B, B, B, B, B, B, G, B, B, B, B, B, B, B, B, B, B, B, B, B},
       {3, 3, 0, 0, 1, 1, {G}}},
      {"left of and above the pen", {G, B, B, B, B, B, B, G, B, B, B, B, B, B, B, B, B, B, B, B},
       {3, 3, -1, -1, 3, 2, {G, N, N, N, N, G}}},
      {"to the cell's far corner", {B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, B, G, G},
       {3, 3, 2, 2, 2, 1, {G, G}}},
  };
  for (const Case& c : cases) {
    GlyphImage got = glyph_from_cell(c.cell, 5, 4, 1, 1, B, 3);
    EXPECT_EQ(got.advance, c.expected.advance) << c.what;
    EXPECT_EQ(got.extent, c.expected.extent) << c.what;
    EXPECT_EQ(got.left, c.expected.left) << c.what;
    EXPECT_EQ(got.top, c.expected.top) << c.what;
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
    EXPECT_EQ(got.pixels, c.expected.pixels) << c.what;
  }
}

// The line is placed by what measuring counts, not by how the pen moves.
TEST(GlyphAssembly, AddsTheExtentsIntoTheLineWidth) {
  GlyphImage a{.advance = 1, .extent = 7}, b{.advance = 1, .extent = 9}, huge{.advance = 1, .extent = INT32_MAX};
  struct Case {
    std::vector<const GlyphImage*> glyphs;
    int32_t expected;
  } cases[] = {
      {{}, 0},
      {{&a}, 7},
      {{&a, &b, &a}, 23},
      {{&huge, &a}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(line_width(c.glyphs), c.expected) << c.glyphs.size() << " glyphs";
}

// Two glyphs of advance 2 (their extents play no part) laid in a 4 x 3 box of background 1: a 2 x 2
// block with an undrawn corner, and a bar one pixel left of its pen that
// overlaps the first.
TEST(GlyphAssembly, LaysTheGlyphsOverTheBackgroundClippedToTheBox) {
  const GlyphImage block{2, 9, 0, 0, 2, 2, {5, 5, 5, N}};
  const GlyphImage bar{2, 9, -1, 1, 2, 1, {7, 7}};
  const std::vector<const GlyphImage*> line{&block, &bar};
  struct Case {
    const char* what;
    LinePlace place;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"at the box's corner", {0, 0}, {5, 5, 1, 1, 5, 7, 7, 1, 1, 1, 1, 1}},
      {"one down and right", {1, 1}, {1, 1, 1, 1, 1, 5, 5, 1, 1, 5, 7, 7}},
      {"off the left", {-1, 0}, {5, 1, 1, 1, 7, 7, 1, 1, 1, 1, 1, 1}},
      {"off the right and bottom", {3, 2}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}},
      {"off the top", {0, -1}, {5, 7, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"wholly off", {4, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"far off", {INT32_MIN, INT32_MAX}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> box(12, 9);
    assemble_line(box, 4, 3, 1, c.place, line);
    EXPECT_EQ(box, c.expected) << c.what;
  }
}

// A one-pixel glyph and a two-pixel marker in a 6 x 1 cell, pen at 0: the
// pair as GDI would draw it for each advance, and pairs no advance gives.
TEST(GlyphAssembly, MeasuresTheAdvanceFromAGlyphAndAMarker) {
  const GlyphImage dot{5, 5, 0, 0, 1, 1, {G}};
  const GlyphImage marker{1, 1, 0, 0, 2, 1, {7, 7}};
  struct Case {
    const char* what;
    std::vector<uint32_t> pair;
    GlyphImage marker;
    std::optional<int32_t> expected;
  } cases[] = {
      {"marker over the dot", {7, 7, B, B, B, B}, marker, 0},
      {"marker next to the dot", {G, 7, 7, B, B, B}, marker, 1},
      {"marker three further", {G, B, B, 7, 7, B}, marker, 3},
      {"beyond the most measured", {G, B, B, B, 7, 7}, marker, std::nullopt},
      {"no marker there", {G, B, B, B, B, B}, marker, std::nullopt},
      {"a marker without ink", {G, B, B, B, B, B}, GlyphImage{1, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<int32_t> got = measured_advance(c.pair, 6, 1, {0, 0}, B, dot, c.marker, 3);
    EXPECT_EQ(got, c.expected) << c.what << ": got " << (got ? std::to_string(*got) : "nothing");
  }
}

}  // namespace
