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

// Colours 1 to 9 drawn as digits: 0 is pure black, the undrawn colour.
TEST(PanelPicture, DrawsBackgroundThenEachCanvasAtItsPlaceAndScaleInOrder) {
  const Bitmap a = picture(2, 2, {1, 2, 0, 3});
  const Bitmap b = picture(1, 1, {4});
  const Bitmap wall = picture(4, 3, {5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7});
  struct Case {
    const char* what;
    PanelBackground background;
    std::vector<PlacedCanvas> gauges;
    const char* expected;
  } cases[] = {
      {"a colour, one canvas: its black shows the background", {nullptr, 9}, {{&a, 1, 0, 1}}, "9129\n9939\n9999\n"},
      {"scale 2: each face pixel a 2 x 2 block, clipped to the panel", {nullptr, 9}, {{&a, 0, 0, 2}},
       "1122\n1122\n9933\n"},
      {"a later canvas lies over an earlier", {nullptr, 9}, {{&a, 0, 0, 1}, {&b, 1, 0, 1}}, "1499\n9399\n9999\n"},
      {"an image background", {&wall, 9}, {{&b, 3, 2, 1}}, "5555\n6666\n7774\n"},
      {"a canvas past the edge is clipped", {nullptr, 8}, {{&a, 3, 2, 1}}, "8888\n8888\n8881\n"},
  };
  for (const Case& c : cases) {
    Canvas panel(4, 3);
    panel.pixels.assign(panel.pixels.size(), 2);  // what the last frame left: all drawn over
    compose_panel(panel, c.background, c.gauges);
    EXPECT_EQ(rows(panel), c.expected) << c.what;
  }
}

}  // namespace
