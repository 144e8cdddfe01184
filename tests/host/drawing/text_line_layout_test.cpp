/*
 * Checks where a single line of text lands in its box, and which formats and texts the layout code
 * declines. single_line_place takes format flags with box and line sizes, and gives an offset from
 * the box's top left corner or no value. Each table of cases runs in a loop that names the failing
 * case.
 */
#include "drawing/text_line_layout.h"

#include <gtest/gtest.h>

namespace {

// The placing cases build on this flag: a format without it gets no place, as the "several lines"
// case below expects.
constexpr uint32_t kLine = kTextFormatSingleLine;

// A 60 x 23 box (the course readout's) and other sizes, odd and even, with
// lines narrower, wider and taller than the box.
TEST(TextLineLayout, PlacesASingleLineByItsAlignment) {
  struct Case {
    const char* what;
    uint32_t format;
    int32_t box_width, box_height, line_width, line_height;
    // Horizontally the leftover is halved toward zero: 60 - 37 = 23 gives 11, and 60 - 81 = -21
    // gives -10. Vertically box and line are halved separately: 24 / 2 - 15 / 2 = 12 - 7 = 5,
    // where halving the leftover 9 would give 4.
    LinePlace expected;
  } cases[] = {
      {"top left", kLine, 60, 23, 37, 23, {0, 0}},
      {"centred", kLine | kTextFormatCentred, 60, 23, 37, 23, {11, 0}},
      {"centred, even leftover", kLine | kTextFormatCentred, 60, 23, 38, 23, {11, 0}},
      {"right", kLine | kTextFormatRight, 60, 23, 37, 23, {23, 0}},
      {"vcentred, odd box, even line", kLine | kTextFormatVerticallyCentred, 60, 23, 16, 16, {0, 3}},
      {"vcentred, even box, odd line", kLine | kTextFormatVerticallyCentred, 60, 24, 10, 15, {0, 5}},
      {"vcentred, odd box, odd line", kLine | kTextFormatVerticallyCentred, 60, 25, 10, 16, {0, 4}},
      {"bottom", kLine | kTextFormatBottom, 60, 23, 10, 16, {0, 7}},
      {"the readout's flags", kLine | kTextFormatCentred | kTextFormatVerticallyCentred, 60, 23, 39, 23, {10, 0}},
      {"centred, wider than the box", kLine | kTextFormatCentred, 60, 23, 81, 23, {-10, 0}},
      {"centred, even overhang", kLine | kTextFormatCentred, 60, 23, 82, 23, {-11, 0}},
      {"right, wider than the box", kLine | kTextFormatRight, 60, 23, 81, 23, {-21, 0}},
      {"vcentred, taller than the box", kLine | kTextFormatVerticallyCentred, 60, 10, 10, 23, {0, -6}},
      {"no clipping, no prefixes", kLine | kTextFormatNoClip | kTextFormatNoPrefix | kTextFormatCentred, 9, 9, 3, 3,
       {3, 0}},
  };
  for (const Case& c : cases) {
    std::optional<LinePlace> got = single_line_place(c.format, c.box_width, c.box_height, c.line_width, c.line_height);
    // A case without a place ends the test here, before the empty optional is dereferenced below.
    ASSERT_TRUE(got.has_value()) << c.what;
    EXPECT_EQ(*got, c.expected) << c.what << ": expected (" << c.expected.x << ", " << c.expected.y << "), got ("
                                << got->x << ", " << got->y << ")";
  }
}

TEST(TextLineLayout, LeavesOtherFormatsToDrawText) {
  struct Case {
    const char* what;
    uint32_t format;
  } cases[] = {
      {"several lines", kTextFormatCentred | kTextFormatVerticallyCentred},
      {"word breaks", kLine | 0x10},
      {"tabs", kLine | 0x40},
      {"measuring", kLine | kTextFormatCalcRect},
      {"an ellipsis", kLine | 0x8000},
      {"centre and right at once", kLine | kTextFormatCentred | kTextFormatRight},
      {"vcentre and bottom at once", kLine | kTextFormatVerticallyCentred | kTextFormatBottom},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(single_line_place(c.format, 60, 23, 30, 23).has_value()) << c.what;
}

TEST(TextLineLayout, PlacesFarOffBoxesOnlyWhenTheyFitInt32) {
  // INT32_MAX - INT32_MIN is 2^32 - 1, too large for an int32_t, so there is no place; a line
  // width of 0 gives INT32_MAX, the largest x that fits.
  EXPECT_FALSE(single_line_place(kLine | kTextFormatRight, INT32_MAX, 10, INT32_MIN, 10).has_value());
  EXPECT_EQ(single_line_place(kLine | kTextFormatRight, INT32_MAX, 10, 0, 10), (LinePlace{INT32_MAX, 0}));
}

// Space to tilde pass, except that an ampersand needs the no-prefix flag; an empty text passes
// too.
TEST(TextLineLayout, KnowsWhichTextsAreGlyphByGlyph) {
  struct Case {
    const char* text;
    uint32_t format;
    bool expected;
  } cases[] = {
      {"", kLine, true},
      {"045", kLine, true},
      {" !~", kLine, true},
      {"A&B", kLine, false},  // an underline mark
      {"A&B", kLine | kTextFormatNoPrefix, true},
      {"a\tb", kLine, false},
      {"a\nb", kLine, false},
      {"\x7F", kLine, false},
      {"caf\xE9", kLine, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(drawn_glyph_by_glyph(c.text, c.format), c.expected) << '"' << c.text << "\" format " << c.format;
}

}  // namespace
