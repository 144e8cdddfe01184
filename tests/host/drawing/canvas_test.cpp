#include "drawing/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/host_error.h"

namespace {

// An 8-bit bitmap resource (no file header), colour i = (i, 2i, 3i) in
// (red, green, blue); pixels given top-down.
std::vector<uint8_t> resource(int32_t w, int32_t h, const std::vector<uint8_t>& top_down) {
  // 40 bytes of header and 256 colour entries of 4 bytes; the pixels are appended from byte 1064
  // on.
  std::vector<uint8_t> b(40 + 1024);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
  };
  // Stored rows are padded to a multiple of 4 bytes: a width of 3 gives (3 + 3) & ~3 = 4, so a 3 x
  // 2 image has 8 bytes of pixels.
  size_t stride = (size_t(w) + 3) & ~size_t(3);
  put32(0, 40), put32(4, uint32_t(w)), put32(8, uint32_t(h));
  b[12] = 1, b[14] = 8;
  put32(20, uint32_t(stride * h));
  // Each entry is stored as blue, green, red and a zero byte, while colour() puts red in the
  // highest of its three bytes.
  for (int i = 0; i < 256; ++i) b[40 + 4 * i] = uint8_t(3 * i), b[41 + 4 * i] = uint8_t(2 * i), b[42 + 4 * i] = uint8_t(i);
  for (int32_t y = h - 1; y >= 0; --y) {
    for (int32_t x = 0; x < w; ++x) b.push_back(top_down[size_t(y) * w + x]);
    b.resize(b.size() + stride - w);
  }
  return b;
}

// The casts wrap just as the table's bytes do, so the two agree for every index; colour(6) is
// 0x060C12.
uint32_t colour(uint8_t i) { return uint32_t(i) << 16 | uint32_t(uint8_t(2 * i)) << 8 | uint8_t(3 * i); }

}  // namespace

TEST(Bitmap, DecodesRowsBottomUpThroughTheColourTable) {
  auto bytes = resource(3, 2, {1, 2, 3, 4, 5, 6});
  Bitmap p = decode_bitmap_resource(bytes, "test");
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(p.at(0, 0), colour(1)) << "top left";
  EXPECT_EQ(p.at(2, 1), colour(6)) << "bottom right";
}

TEST(Bitmap, RejectsBrokenStorage) {
  struct Case {
    const char* name;
    size_t at;        // byte to change in a good 3 x 2 resource
    uint32_t value;   // its new 32-bit value
    const char* message;
  } cases[] = {
      {"header size", 0, 12, "header size 12"},
      {"height lies", 8, 40, "header gives an image size"},
      {"negative height", 8, uint32_t(-2), "size 3 x -2"},
      {"bits", 14, 24, "1 plane(s) of 24 bits"},
      {"compressed", 16, 1, "compression 1"},
      {"colours used", 32, 16, "16 colours used"},
      {"image size", 20, 9999, "header gives an image size of 9999"},
  };
  for (const Case& c : cases) {
    auto bytes = resource(3, 2, {1, 2, 3, 4, 5, 6});
    for (int i = 0; i < 4; ++i) bytes[c.at + i] = uint8_t(c.value >> (8 * i));
    if (c.at == 14) bytes[16] = 0, bytes[17] = 0;  // the bit count is 16 bits wide
    try {
      decode_bitmap_resource(bytes, "bitmap");
      ADD_FAILURE() << c.name << ": expected a HostError with \"" << c.message << "\", got none";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": expected \"" << c.message << "\", got \"" << e.what() << "\"";
    }
  }
  auto truncated = resource(3, 2, {1, 2, 3, 4, 5, 6});
  truncated.resize(truncated.size() - 1);
  EXPECT_THROW(decode_bitmap_resource(truncated, "bitmap"), HostError) << "resource shorter than its header says";
  EXPECT_THROW(decode_bitmap_resource(std::vector<uint8_t>(39), "bitmap"), HostError) << "shorter than a header";
}

TEST(Bitmap, PureBlackStaysUndrawnAndPicturesClipAtTheEdges) {
  Canvas canvas(4, 4);
  for (auto& p : canvas.pixels) p = 0x112233;
  Bitmap bitmap{2, 2, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}};
  draw_bitmap(canvas, bitmap, 3, 3);
  EXPECT_EQ(canvas.at(3, 3), 0x112233u) << "pure black left undrawn";
  draw_bitmap(canvas, bitmap, 0, 0);
  EXPECT_EQ(canvas.at(1, 0), 0xFF0000u);
  EXPECT_EQ(canvas.at(0, 1), 0x00FF00u);
  draw_bitmap(canvas, bitmap, -1, -1);  // only its last pixel lands
  EXPECT_EQ(canvas.at(0, 0), 0x0000FFu);
}

TEST(Bitmap, TurnsAboutThePivotClockwise) {
  Bitmap arrow{5, 1, {0x000000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}};  // pivot (0, 0), pointing right
  struct Case {
    double degrees;
    int32_t x, y;  // a face pixel the arrow must cover; the pivot stands at (5, 5)
  } cases[] = {{0, 8, 5}, {90, 5, 8}, {180, 2, 5}, {270, 5, 2}};
  for (const Case& c : cases) {
    Canvas canvas(11, 11);
    draw_turned_bitmap(canvas, arrow, 0, 0, 5, 5, c.degrees);
    EXPECT_EQ(canvas.at(c.x, c.y), 0xFF0000u) << c.degrees << " degrees: expected red at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(canvas.at(5, 5), 0u) << c.degrees << " degrees: the black pivot pixel stays undrawn";
  }
}

// Drawn straight onto the canvas, a turn gives exactly what the kept turned
// bitmap gives when copied: over the face, across its edges, at turns that
// are and are not multiples of 90 degrees, leaving black undrawn.
TEST(Bitmap, TurnDrawnStraightMatchesTheKeptTurnedPicture) {
  Bitmap card{7, 5, {}};
  for (int32_t i = 0; i < card.width * card.height; ++i) card.pixels.push_back(i % 4 == 0 ? 0 : 0x010203u * uint32_t(i));
  struct Case {
    int32_t pivot_x, pivot_y, face_x, face_y;
    double degrees;
  } cases[] = {{3, 2, 8, 8, 0},  {3, 2, 8, 8, 37.5}, {0, 0, 8, 8, 90},  {6, 4, 8, 8, 181},  {3, 2, 0, 0, 300},
               {3, 2, 15, 1, 45}, {3, 2, -3, 8, 10},  {3, 2, 8, 40, 5}, {3, 2, 8, 8, -725.25}};
  for (const Case& c : cases) {
    Canvas straight(16, 12), kept(16, 12);
    for (size_t i = 0; i < straight.pixels.size(); ++i) straight.pixels[i] = kept.pixels[i] = 0x00ABCDu + uint32_t(i);
    draw_turned_bitmap(straight, card, c.pivot_x, c.pivot_y, c.face_x, c.face_y, c.degrees);
    TurnedBitmap turned = turn_bitmap(card, c.pivot_x, c.pivot_y, c.face_x, c.face_y, c.degrees, 16, 12);
    draw_bitmap(kept, turned.bitmap, turned.x, turned.y);
    EXPECT_EQ(straight.pixels, kept.pixels) << c.degrees << " degrees about (" << c.pivot_x << ", " << c.pivot_y
                                            << ") on (" << c.face_x << ", " << c.face_y << ")";
  }
}

// Each face pixel takes the bitmap pixel under its centre, found without
// the turn's own arithmetic: the centre turned back into the bitmap in
// double precision. The turn steps in 1/65536 of a pixel, so a centre that
// lies within 1/16 pixel of a bitmap pixel's edge may take either side;
// everywhere else the two must agree, and no face pixel outside the turned
// bitmap may be drawn. Pivots on and far off the face, every eighth of a
// turn and the angles between; a card drawn all over, and a round one with
// a spoke, pure black round them, whose turns sample only near what is
// drawn, 64 pixels wide so that its rows are read at a wider stride.
TEST(Bitmap, TurnTakesThePicturePixelUnderEachFaceCentre) {
  Bitmap full{31, 23, {}};
  for (int32_t i = 0; i < full.width * full.height; ++i) full.pixels.push_back(0x010000u + uint32_t(i));
  Bitmap round{64, 23, {}};
  for (int32_t y = 0; y < round.height; ++y)
    for (int32_t x = 0; x < round.width; ++x) {
      const bool disc = (x - 20) * (x - 20) + (y - 11) * (y - 11) <= 100, spoke = y == 11 && x >= 20;
      round.pixels.push_back(disc || spoke ? 0x020000u + uint32_t(y * round.width + x) : kUndrawn);
    }
  struct Case {
    const Bitmap* card;
    int32_t pivot_x, pivot_y, face_x, face_y;
  } cases[] = {{&full, 15, 11, 30, 30}, {&full, 0, 0, 30, 30},  {&full, 30, 22, 5, 50}, {&full, 15, 11, -10, 30},
               {&full, 15, 11, 70, -5}, {&round, 20, 11, 32, 30}, {&round, 63, 0, 40, 20}, {&round, 20, 11, -30, 5}};
  for (const Case& c : cases) {
    const Bitmap& card = *c.card;
    for (double degrees = -45; degrees <= 360; degrees += 7.5) {
      Canvas canvas(64, 60);
      draw_turned_bitmap(canvas, card, c.pivot_x, c.pivot_y, c.face_x, c.face_y, degrees);
      const double r = degrees * 3.14159265358979323846 / 180, cs = std::cos(r), sn = std::sin(r);
      int mismatches = 0;
      for (int32_t y = 0; y < canvas.height; ++y)
        for (int32_t x = 0; x < canvas.width; ++x) {
          double dx = x - c.face_x, dy = y - c.face_y;
          double u = cs * dx + sn * dy + c.pivot_x + 0.5, v = -sn * dx + cs * dy + c.pivot_y + 0.5;
          auto near_edge = [](double t) { return std::abs(t - std::round(t)) < 1.0 / 16; };
          if (near_edge(u) || near_edge(v)) continue;
          bool inside = u >= 0 && v >= 0 && u < card.width && v < card.height;
          uint32_t expected = inside ? card.at(int32_t(u), int32_t(v)) : kUndrawn;
          if (canvas.at(x, y) != expected && ++mismatches <= 3)
            ADD_FAILURE() << card.width << " x " << card.height << " card, " << degrees << " degrees about ("
                          << c.pivot_x << ", " << c.pivot_y << ") on (" << c.face_x << ", " << c.face_y
                          << "): face pixel (" << x << ", " << y << ") expected " << std::hex << expected << ", got "
                          << canvas.at(x, y) << std::dec;
        }
    }
  }
}
