// The built test module, loaded through the system loader as the host loads
// a gauge: its two exports, bound through ImportTable, and driven from
// install to kill through the real Linkage and GaugeHeader.
#include <windows.h>

#include <gtest/gtest.h>

#include "guarded_test_calls.h"
#include "module_records.h"
#include "recording_host.h"

namespace {

class LoadedTestModule : public ::testing::Test {
 protected:
  // GoogleTest skips the test body after a fatal failure here but still runs TearDown, which is
  // why TearDown tests the handle before freeing it.
  void SetUp() override {
    fail_tests_on_abi_violation();
    module = LoadLibraryA(TEST_MODULE_PATH);
    ASSERT_NE(module, nullptr) << "cannot load " << TEST_MODULE_PATH;
    // Both exports are data records, not functions, so the address that GetProcAddress returns is
    // cast to the record type. The lookup needs the plain name that extern "C" gives.
    linkage = reinterpret_cast<ModuleLinkage*>(GetProcAddress(module, "Linkage"));
    import_table = reinterpret_cast<ImportEntry*>(GetProcAddress(module, "ImportTable"));
    ASSERT_NE(linkage, nullptr);
    ASSERT_NE(import_table, nullptr);
  }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }
  HMODULE module = nullptr;
  ModuleLinkage* linkage = nullptr;
  ImportEntry* import_table = nullptr;
};

uint32_t addr(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

TEST_F(LoadedTestModule, ExportsTheLinkageAndAnUnboundImportTable) {
  EXPECT_EQ(linkage->identifier, 0x13u);
  ASSERT_NE(linkage->gauges[0], nullptr);
  EXPECT_EQ(linkage->gauges[1], nullptr);
  EXPECT_STREQ(linkage->gauges[0]->name, "TEST_GAUGE");
  EXPECT_EQ(import_table[0].id, 0x0Fu);
  EXPECT_EQ(import_table[0].pointer, nullptr) << "the module never binds the table itself";
  EXPECT_EQ(import_table[1].id, 0u);
  EXPECT_EQ(import_table[1].pointer, nullptr);
  // The entry routine is reached through the module's entry point, so a lookup by name must find
  // nothing.
  EXPECT_EQ(GetProcAddress(module, "gauge_library_entry"), nullptr) << "only two exports";
}

TEST_F(LoadedTestModule, DrivesFromInstallToKillThroughTheBoundTable) {
  // Attached to the loaded module's own table, so the calls its callbacks make are recorded here.
  // As a local it is destroyed before TearDown frees the module that holds the table.
  RecordingHost host{import_table};
  // One leading word, then width and height, so the size starts at byte 4.
  int32_t image[3] = {0, 302, 302};
  host.install_image = image;
  GaugeHeader* header = linkage->gauges[0];
  uint32_t root = addr(header->element_list[0]);

  abi_call("module_init", linkage->module_init);
  abi_call("gauge_install", header->gauge_install, 5u);
  abi_call("gauge_initialize", header->gauge_initialize);
  for (int frame = 0; frame < 3; ++frame) {
    abi_call("gauge_update", header->gauge_update);
    abi_call("gauge_generate", header->gauge_generate, 1u);
    abi_call("gauge_draw", header->gauge_draw);
  }
  abi_call("gauge_query", header->gauge_query);
  abi_call("gauge_kill", header->gauge_kill);
  abi_call("module_deinit", linkage->module_deinit);

  // Only the order of services is compared: 6 calls for install and initialize, 5 for each of 3
  // frames, and 3 for query and kill, 24 in all. The module routines add none, so a service call
  // from either would break the match.
  std::vector<int> slots;
  for (const auto& call : host.calls) slots.push_back(call.slot);
  std::vector<int> expected = {kSlotInstallElements, kSlotInstallMouseList, kSlotRegisterMouseList,
                               kSlotInitializeElements, kSlotInitializeVariable, kSlotInitializeVariable};
  for (int frame = 0; frame < 3; ++frame)
    expected.insert(expected.end(), {kSlotUpdateElements, kSlotLookupVariable, kSlotLookupVariable,
                                     kSlotGenerateElements, kSlotPlotElements});
  expected.insert(expected.end(), {kSlotQueryElements, kSlotUnregisterMouseList, kSlotKillElements});
  EXPECT_EQ(slots, expected) << describe(host.calls);
  // The comparison above does not stop the test when it fails, so the length is checked before the
  // first two calls are indexed.
  ASSERT_GE(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].args, (std::vector<uint32_t>{root, 5u}));
  EXPECT_EQ(host.calls[1].args[2], addr(image) + 4);
}

}  // namespace
