// What the built Zub.Igniter.gau carries besides its records: its bitmaps,
// its version resource and its two exports under the library's name.
#include <windows.h>

#include <gtest/gtest.h>


#include "bitmaps.h"
#include "loaded_module.h"
#include "module_resources.h"

namespace {

const BitmapCase kBitmaps[] = {
    {kPanelFaceBitmap, 327, 317},  // the face
    {kLeverBitmap, 80, 88},    // the lever toward SHUT DOWN
    {icon_state_bitmap(kLeverBitmap, 1), 80, 88},    // the lever toward START
};

TEST(StartPanelModule, CarriesItsThreeBitmapsAsEightBitPalettedImages) {
  for (const BitmapCase& c : kBitmaps) ASSERT_NO_FATAL_FAILURE(expect_paletted_bitmap(loaded_module(), c));
  // Icon state 1 is resource B + 3: B + 1 and B + 2 name nothing.
  expect_no_bitmaps(loaded_module(), {static_cast<uint16_t>(kLeverBitmap + 1), static_cast<uint16_t>(kLeverBitmap + 2)});
}

TEST(StartPanelModule, VersionResourceIsOneZeroZero) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0.0"},
                                                       {"ProductVersion", "1.0.0"}}});
}

TEST(StartPanelModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  expect_exports(loaded_module(), {.library = "Zub.Igniter.gau", .names = {"ImportTable", "Linkage"}});
}

}  // namespace
