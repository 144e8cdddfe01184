// What the built ZEPT_GPHDUAL.gau carries besides its records: its bitmaps,
// its version resource and its two exports under the library's name.
#include <windows.h>

#include <gtest/gtest.h>


#include "bitmaps.h"
#include "loaded_module.h"
#include "module_resources.h"

namespace {

const BitmapCase kBitmaps[] = {
    {kFuelFlowFaceBitmap, 302, 302},  // the face
    {kFuelFlowNeedleBitmap, 78, 13},    // the needle of both dials
    {kCentreCoverBitmap, 89, 257},   // the centre cover
};

TEST(FuelFlowModule, CarriesItsThreeBitmapsAsEightBitPalettedImages) {
  for (const BitmapCase& c : kBitmaps) ASSERT_NO_FATAL_FAILURE(expect_paletted_bitmap(loaded_module(), c));
}

TEST(FuelFlowModule, VersionResourceNamesTheGauge) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0"},
                                                       {"ProductVersion", "1.0"},
                                                       {"FileDescription", "FS98 Gauge"},
                                                       {"ProductName", "ZEPT_GPHDUAL"}}});
}

TEST(FuelFlowModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  expect_exports(loaded_module(), {.library = "ZEPT_GPHDUAL.gau", .names = {"ImportTable", "Linkage"}});
}

}  // namespace
