#include "panel/panel_picture.h"

#include <gtest/gtest.h>

namespace {

Bitmap picture(int32_t w, int32_t h, std::vector<uint32_t> pixels) { return {w, h, std::move(pixels)}; }

std::string rows(const Bitmap& p) {
  std::string text;
  for (int32_t y = 0; y < p.height; ++y) {
    for (int32_t x = 0; x < p.width; ++x) text += char('0' + p.at(x, y));
    text += '\n';
  }
  return text;
}

struct Case {
  const char* what;
  PanelBackground background;
  std::vector<PlacedCanvas> gauges;
  const char* expected;
};

const Bitmap a = picture(2, 2, {1, 2, 0, 3});
const Bitmap b = picture(1, 1, {4});
const Bitmap tall = picture(1, 2, {3, 0});
const Bitmap wall = picture(4, 3, {5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7});

const Case cases[] = {
    {"a colour, one canvas: its black shows the background", {nullptr, 9}, {{&a, 1, 0, 1}}, "9129\n9939\n9999\n"},
    {"scale 2: each face pixel a 2 x 2 block, clipped to the panel", {nullptr, 9}, {{&a, 0, 0, 2}},
     "1122\n1122\n9933\n"},
    {"a later canvas lies over an earlier", {nullptr, 9}, {{&a, 0, 0, 1}, {&b, 1, 0, 1}}, "1499\n9399\n9999\n"},
    {"an image background", {&wall, 9}, {{&b, 3, 2, 1}}, "5555\n6666\n7774\n"},
    {"a canvas past the edge is clipped", {nullptr, 8}, {{&a, 3, 2, 1}}, "8888\n8888\n8881\n"},
    {"scale 3 from an odd column, over scale 1, on an image", {&wall, 9}, {{&a, 0, 0, 1}, {&tall, 1, 0, 3}},
     "1333\n6333\n7333\n"},
};

// Colours 1 to 9 drawn as digits: 0 is pure black, the undrawn colour.
TEST(PanelPicture, DrawsBackgroundThenEachCanvasAtItsPlaceAndScaleInOrder) {
  for (const Case& c : cases) {
    Canvas panel(4, 3);
    panel.pixels.assign(panel.pixels.size(), 2);  // what the last frame left: all drawn over
    compose_panel(panel, c.background, c.gauges);
    EXPECT_EQ(rows(panel), c.expected) << c.what;
  }
}

// A box of the panel drawn alone is what the whole panel shows there, and
// the rest stands as it was: every box that starts and ends anywhere from
// one pixel off each edge to one past it.
TEST(PanelPicture, DrawsABoxAsTheWholePanelDrawsItAndLeavesTheRest) {
  for (const Case& c : cases) {
    Canvas whole(4, 3);
    compose_panel(whole, c.background, c.gauges);
    for (int32_t x0 = -1; x0 <= 5; ++x0)
      for (int32_t x1 = x0; x1 <= 5; ++x1)
        for (int32_t y0 = -1; y0 <= 4; ++y0)
          for (int32_t y1 = y0; y1 <= 4; ++y1) {
            Canvas panel(4, 3);
            panel.pixels.assign(panel.pixels.size(), 2);
            compose_panel_box(panel, c.background, c.gauges, {x0, y0, x1, y1});
            std::string expected;
            for (int32_t y = 0; y < 3; ++y) {
              for (int32_t x = 0; x < 4; ++x)
                expected += char('0' + (x >= x0 && x < x1 && y >= y0 && y < y1 ? whole.at(x, y) : 2));
              expected += '\n';
            }
            ASSERT_EQ(rows(panel), expected) << c.what << ", box [" << x0 << ", " << x1 << ") x [" << y0 << ", "
                                             << y1 << ")";
          }
  }
}

// At scale 2 each face pixel is a 2 x 2 block wherever the face and the box
// start and end, whole blocks or halves, over a face wide enough to be
// drawn several pixels at once: the rule checked pixel by pixel.
TEST(PanelPicture, DrawsAWideFaceAtScaleTwoBlockByBlockInAnyBox) {
  Bitmap face{11, 2, {}};
  for (int32_t i = 0; i < 22; ++i) face.pixels.push_back(i % 4 == 3 ? kUndrawn : 0x100u + uint32_t(i));
  for (int32_t at = -3; at <= 3; ++at)
    for (int32_t x0 = 0; x0 <= 5; ++x0)
      for (int32_t x1 : {x0 + 1, x0 + 8, x0 + 13, 24}) {
        Canvas panel(24, 5);
        const std::vector<PlacedCanvas> placed{{&face, at, 1, 2}};
        compose_panel_box(panel, {nullptr, 7}, placed, {x0, 0, x1, 5});
        for (int32_t y = 0; y < 5; ++y)
          for (int32_t x = 0; x < 24; ++x) {
            uint32_t expected = 0;  // outside the box: as it was
            if (x >= x0 && x < std::min(x1, 24)) {
              const int32_t fx = x - at, fy = y - 1;
              const bool on_face = fx >= 0 && fx < 22 && fy >= 0 && fy < 4;
              const uint32_t pixel = on_face ? face.at(fx / 2, fy / 2) : kUndrawn;
              expected = pixel != kUndrawn ? pixel : 7;
            }
            ASSERT_EQ(panel.at(x, y), expected) << "face at " << at << ", box columns [" << x0 << ", " << x1
                                                << "): panel pixel (" << x << ", " << y << ")";
          }
      }
}

}  // namespace
