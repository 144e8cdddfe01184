// What the built module carries besides its records: every bitmap its
// records name, a dot of the face under each point of the needle's scale,
// its version resource and its two exports, all under the gauge's name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "element_tree.h"
#include "loaded_module.h"
#include "module_records.h"
#include "module_resources.h"
#include "module_under_test.h"

namespace {

const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }
std::string gauge_name() { return header().name; }

TEST(PaintedVorModule, CarriesEveryBitmapItsRecordsName) { expect_tree_bitmaps(loaded_module(), header()); }

// The face's pixel under each scale point is a dot's white: the needle and
// the dots the art draws cannot drift apart.
TEST(PaintedVorModule, FaceHasADotUnderEachPointOfTheNeedlesScale) {
  const auto needles = tree_needles(header());
  ASSERT_EQ(needles.size(), 1u);
  const uint16_t face = static_cast<uint16_t>(header().element_list[0]->resource_id);
  for (uint32_t i = 0; i < needles[0]->scale_count; ++i) {
    const ScalePoint& point = needles[0]->scale_table[i];
    SCOPED_TRACE(::testing::Message() << "value " << point.value << " at (" << point.x << ", " << point.y << ")");
    RGBQUAD colour{};
    ASSERT_NO_FATAL_FAILURE(bitmap_colour_at(loaded_module(), face, point.x, point.y, colour));
    EXPECT_GT(colour.rgbRed + colour.rgbGreen + colour.rgbBlue, 3 * 200) << "expected a white dot";
  }
}

TEST(PaintedVorModule, VersionResourceNamesTheGauge) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0"},
                                                       {"ProductVersion", "1.0"},
                                                       {"FileDescription", "FS98 Gauge"},
                                                       {"ProductName", gauge_name().c_str()}}});
}

TEST(PaintedVorModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  expect_exports(loaded_module(), {.library = (gauge_name() + ".gau").c_str(), .names = {"ImportTable", "Linkage"}});
}

}  // namespace
