// What the built EXAMPLE_CDI.gau carries besides its records: its bitmaps,
// its version resource and its two exports under the library's name.
#include <windows.h>

#include <gtest/gtest.h>

#include "loaded_module.h"
#include "module_resources.h"

namespace {

const BitmapCase kBitmaps[] = {
    {0x1000, 200, 200},  // the face
    {0x2000, 36, 16},    // the flag window: OFF
    {0x2003, 36, 16},    // TO
    {0x2006, 36, 16},    // FR
    {0x3000, 126, 5},    // the deviation needle
};

TEST(CourseIndicatorModule, CarriesItsFiveBitmapsAsEightBitPalettedImages) {
  for (const BitmapCase& c : kBitmaps) ASSERT_NO_FATAL_FAILURE(expect_paletted_bitmap(loaded_module(), c));
  // Icon state s is resource B + 3 s: the numbers between name nothing.
  expect_no_bitmaps(loaded_module(), {0x2001, 0x2002, 0x2004, 0x2005, 0x2009});
}

TEST(CourseIndicatorModule, VersionResourceNamesTheGauge) {
  expect_version_resource(loaded_module(), {.file_version = {1, 0, 0, 0}, .product_version = {1, 0, 0, 0},
                                            .language = 0x0409, .code_page = 0x04B0,
                                            .texts = {{"FileVersion", "1.0"},
                                                       {"ProductVersion", "1.0"},
                                                       {"FileDescription", "FS98 Gauge"},
                                                       {"ProductName", "EXAMPLE_CDI"}}});
}

TEST(CourseIndicatorModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  expect_exports(loaded_module(), {.library = "EXAMPLE_CDI.gau", .names = {"ImportTable", "Linkage"}});
}

}  // namespace
