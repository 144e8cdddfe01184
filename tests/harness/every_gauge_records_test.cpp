// What the records of any gauge must do, whatever the gauge: compiled into
// every gauge's record test program (add_gauge_record_tests), so a gauge
// made by copying another is held to them from its first build. Natively
// these are the records linked into the program; on Windows, the built
// module's (add_gauge_module_tests adds every_gauge_module_test.cpp there).
#include <gtest/gtest.h>

#include <cstring>

#include "element_tree.h"
#include "face_layout.h"
#include "guarded_test_calls.h"
#include "module_records.h"
#include "module_under_test.h"
#include "record_walk.h"

namespace {

class EveryGaugeRecords : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
  static const GaugeHeader& header() { return *linkage_under_test()->gauges[0]; }
};

TEST_F(EveryGaugeRecords, LinkageNamesOneGaugeUnderTheModulesName) {
  const ModuleLinkage& linkage = *linkage_under_test();
  EXPECT_EQ(linkage.identifier, kModuleLinkageId);
  ASSERT_NE(linkage.gauges[0], nullptr) << "Linkage names no gauge";
  EXPECT_EQ(linkage.gauges[1], nullptr) << "one gauge, then the end of the list";
  EXPECT_EQ(header().version, kGaugeHeaderVersion);
  EXPECT_STREQ(header().name, GAUGE_MODULE_NAME) << "the header names the module the build made";
  expect_import_table(import_table_under_test(), {kPanelServicesImportId});
}

TEST_F(EveryGaugeRecords, EveryElementIsWellFormed) { expect_well_formed_tree(header()); }

TEST_F(EveryGaugeRecords, InstallHandsOverAMouseListThatOpensAndClosesItsRegions) {
  // The face's size is the built module's (every_gauge_module_test.cpp);
  // here the list's order alone.
  expect_mouse_list_well_formed(mouse_list_under_test(header(), import_table_under_test(), 1, 1));
}

}  // namespace
