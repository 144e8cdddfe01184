// What any built gauge module must carry, whatever the gauge: compiled into
// every gauge's module test program (add_gauge_module_tests, Windows build)
// beside every_gauge_records_test.cpp. The face is the root element's
// bitmap, so each check reads the gauge's own art and records: every bitmap
// its records name, each element and mouse area on the face, the version
// texts add_gauge() wrote and the two exports under the library's name.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element_tree.h"
#include "face_layout.h"
#include "host_values.h"
#include "icon_state_bitmap.h"
#include "loaded_module.h"
#include "module_records.h"
#include "module_resources.h"
#include "module_under_test.h"
#include "record_walk.h"

namespace {

const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }
PixelSize sizes(uint32_t resource) { return bitmap_size(loaded_module(), resource); }
PixelSize face() { return sizes(header().element_list[0]->resource_id); }

TEST(EveryGaugeModule, CarriesEveryBitmapItsRecordsName) { expect_tree_bitmaps(loaded_module(), header()); }

// Icon state s is bitmap B + 3s: the numbers between name nothing.
TEST(EveryGaugeModule, NoBitmapBetweenTheStatesOfAnIcon) {
  for (const ElementHeader* e : tree_elements(header())) {
    if (e->kind != kIconElement) continue;
    const uint32_t states = reinterpret_cast<const IconElement*>(e)->state_count;
    for (uint32_t state = 0; state + 1 < states; ++state) {
      const uint32_t bitmap = icon_state_bitmap(e->resource_id, state);
      expect_no_bitmaps(loaded_module(), {static_cast<uint16_t>(bitmap + 1), static_cast<uint16_t>(bitmap + 2)});
    }
  }
}

TEST(EveryGaugeModule, EveryElementLiesOnTheFace) {
  ASSERT_GT(face().width, 0) << "the root element names no bitmap of the module";
  expect_elements_on_face(header(), face(), sizes);
}

TEST(EveryGaugeModule, EveryMouseAreaLiesOnTheFace) {
  const PixelSize f = face();
  ASSERT_GT(f.width, 0) << "the root element names no bitmap of the module";
  expect_mouse_list_well_formed(mouse_list_under_test(header(), import_table_under_test(), f.width, f.height), f);
}

// GAUGE_VERSION_TEXTS: "key=value|key=value...", the texts add_gauge() wrote
// into the resource script; GAUGE_FIXED_VERSION the project's version, four
// numbers.
std::vector<VersionText> version_texts() {
  static std::vector<std::string> pieces;
  std::vector<VersionText> texts;
  if (pieces.empty()) {
    const std::string all = GAUGE_VERSION_TEXTS;
    for (size_t start = 0; start <= all.size();) {
      const size_t end = std::min(all.find('|', start), all.size());
      const std::string item = all.substr(start, end - start);
      const size_t equals = item.find('=');
      pieces.push_back(item.substr(0, equals));
      pieces.push_back(equals == std::string::npos ? "" : item.substr(equals + 1));
      start = end + 1;
    }
  }
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) texts.push_back({pieces[i].c_str(), pieces[i + 1].c_str()});
  return texts;
}

TEST(EveryGaugeModule, VersionResourceHoldsTheTextsAddGaugeWrote) {
  expect_version_resource(loaded_module(), {.file_version = {GAUGE_FIXED_VERSION},
                                            .product_version = {GAUGE_FIXED_VERSION},
                                            .language = 0x0409, .code_page = 0x04B0, .texts = version_texts()});
}

TEST(EveryGaugeModule, ExportsLinkageAndImportTableUnderTheLibraryName) {
  expect_exports(loaded_module(), {.library = GAUGE_MODULE_NAME ".gau", .names = {"ImportTable", "Linkage"}});
}

}  // namespace
