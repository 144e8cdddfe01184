// The built module's face in the terms of the gauge's own dials (dial.h): a
// white tick end under each tick point of both needles' scales, so the
// needles and the ticks the art paints cannot drift apart.
#include <windows.h>

#include <gtest/gtest.h>

#include <span>

#include "bitmaps.h"
#include "dial.h"
#include "loaded_module.h"
#include "module_resources.h"

namespace {

TEST(FuelFlowFace, AWhiteTickEndUnderEachTickPointOfBothDials) {
  const std::span<const TickEnd> dials[] = {kFrontTickEnds, kRearTickEnds};
  for (const auto& ticks : dials)
    for (const TickEnd& tick : ticks) {
      SCOPED_TRACE(::testing::Message() << "the tick of " << tick.value << " at (" << tick.x << ", " << tick.y << ")");
      RGBQUAD c{};
      ASSERT_NO_FATAL_FAILURE(bitmap_colour_at(loaded_module(), kFuelFlowFaceBitmap, tick.x, tick.y, c));
      EXPECT_TRUE(c.rgbRed >= 200 && c.rgbGreen >= 200 && c.rgbBlue >= 200)
          << "expected a white tick end, got " << int(c.rgbRed) << ", " << int(c.rgbGreen) << ", " << int(c.rgbBlue);
    }
}

}  // namespace
