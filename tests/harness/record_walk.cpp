/*
 * Checks a gauge's exported records and the calls its routines make. The linkage and header checks
 * compare the known fields, clear them in a local copy and require the remaining bytes to be zero,
 * so a stray value in a field with no check of its own still fails. The routine checks bind a
 * RecordingHost to the import table, run the gauge's callbacks through abi_call and compare the
 * recorded service calls. The mouse list comes out of those calls, and expect_mouse_areas then
 * reads it entry by entry.
 */
#include "record_walk.h"

#include <gtest/gtest.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "element_records.h"
#include "expect_record.h"
#include "guarded_test_calls.h"
#include "recording_host.h"

// Comparing bits tells 0.0 from -0.0 and lets a NaN match itself; 5.0 gives 0x4014000000000000.
uint64_t bits_of(double d) {
  uint64_t b;
  std::memcpy(&b, &d, 8);
  return b;
}

void expect_linkage(const ModuleLinkage& record, const ExpectedLinkage& expected) {
  ModuleLinkage linkage = record;
  EXPECT_EQ(linkage.identifier, expected.identifier);
  ASSERT_NE(linkage.module_init, nullptr);
  ASSERT_NE(linkage.module_deinit, nullptr);
  if (expected.one_routine_for_init_and_deinit)
    EXPECT_EQ(linkage.module_deinit, linkage.module_init) << "one routine for init and deinit";
  else
    EXPECT_NE(reinterpret_cast<const void*>(linkage.module_init), reinterpret_cast<const void*>(linkage.module_deinit))
        << "module_init and module_deinit are two routines";
  ASSERT_NE(linkage.gauges[0], nullptr);
  EXPECT_EQ(linkage.gauges[1], nullptr) << "one gauge, then the end of the list";
  // Both routines may run in any order, any number of times.
  for (int i = 0; i < 3; ++i) {
    // Starting with deinit has it run before any init made here, and ending with init leaves the
    // module initialised for what follows.
    abi_call("module_deinit", linkage.module_deinit);
    abi_call("module_init", linkage.module_init);
  }
  // gauges[1] is not cleared: it must be null already, and if it is not, its bytes show up again
  // below.
  linkage.identifier = 0;
  linkage.module_init = nullptr;
  linkage.module_deinit = nullptr;
  linkage.gauges[0] = nullptr;
  EXPECT_EQ(nonzero_bytes(linkage), "") << "every other linkage field is zero";
}

void expect_import_table(const ImportEntry* table, std::initializer_list<uint32_t> ids) {
  ASSERT_NE(table, nullptr);
  // i ends at the number of ids, so the table needs one entry more than that: two ids put the end
  // entry at table[2]. The null pointers also mean that no RecordingHost may be bound to the table
  // during this check.
  size_t i = 0;
  for (uint32_t id : ids) {
    EXPECT_EQ(table[i].id, id) << "entry " << i << std::hex << ": expected id 0x" << id << ", got 0x" << table[i].id;
    EXPECT_EQ(table[i].pointer, nullptr) << "entry " << i << ": the host fills it";
    ++i;
  }
  EXPECT_EQ(table[i].id, 0u) << "the end entry";
  EXPECT_EQ(table[i].pointer, nullptr) << "the end entry";
}

void expect_gauge_header(const GaugeHeader& record, const ExpectedHeader& expected) {
  GaugeHeader h = record;
  EXPECT_EQ(h.version, expected.version) << std::hex << "expected 0x" << expected.version << ", got 0x" << h.version;
  ASSERT_NE(h.name, nullptr);
  EXPECT_STREQ(h.name, expected.name);
  EXPECT_EQ(h.size_mm, expected.size_mm);
  ASSERT_NE(h.element_list, nullptr);
  EXPECT_NE(h.element_list[0], nullptr) << "the root element";
  EXPECT_EQ(h.element_list[1], nullptr) << "one element, then the end of the list";
  const std::pair<const char*, const void*> callbacks[] = {
      {"gauge_query", reinterpret_cast<const void*>(h.gauge_query)},
      {"gauge_install", reinterpret_cast<const void*>(h.gauge_install)},
      {"gauge_initialize", reinterpret_cast<const void*>(h.gauge_initialize)},
      {"gauge_update", reinterpret_cast<const void*>(h.gauge_update)},
      {"gauge_generate", reinterpret_cast<const void*>(h.gauge_generate)},
      {"gauge_draw", reinterpret_cast<const void*>(h.gauge_draw)},
      {"gauge_kill", reinterpret_cast<const void*>(h.gauge_kill)},
  };
  for (auto [name, callback] : callbacks) EXPECT_NE(callback, nullptr) << name;
  h.version = 0;
  h.name = nullptr;
  h.element_list = nullptr;
  h.gauge_query = nullptr;
  h.gauge_install = nullptr;
  h.gauge_initialize = nullptr;
  h.gauge_update = nullptr;
  h.gauge_generate = nullptr;
  h.gauge_draw = nullptr;
  h.gauge_kill = nullptr;
  h.size_mm = 0;
  EXPECT_EQ(nonzero_bytes(h), "") << "every other header field is zero";
}

const MouseArea* mouse_list_under_test(const GaugeHeader& header, ImportEntry* import_table, int32_t width,
                                       int32_t height) {
  struct HostImage {
    uint32_t host_word;
    int32_t size[2];
  } image{0, {width, height}};
  const MouseArea* list = nullptr;
  {
    RecordingHost host{import_table};
    // install_elements writes the address of this local into the root element, which is why
    // host_image is cleared before the list is returned: later tests would otherwise follow a
    // pointer into a finished stack frame.
    host.install_image = &image;
    abi_call("gauge_install", header.gauge_install, 0u);
    // The install calls are copied because host.calls is cleared next, to hold the kill calls
    // alone.
    const std::vector<ServiceCall> install_calls = host.calls;
    host.calls.clear();
    abi_call("gauge_kill", header.gauge_kill);
    const std::vector<ServiceCall>& kill_calls = host.calls;
    // The size tests come first, so that an entry is looked at only when it exists.
    if (install_calls.size() != 3 || install_calls[1].slot != kSlotInstallMouseList || kill_calls.size() != 2 ||
        kill_calls[0].slot != kSlotUnregisterMouseList) {
      ADD_FAILURE() << "expected install to make 3 calls, the second install_mouse_list, and kill 2, the first "
                       "unregister_mouse_list; install made:\n"
                    << describe(install_calls) << "kill made:\n"
                    << describe(kill_calls);
      return nullptr;
    }
    EXPECT_EQ(install_calls[1].args.at(0), kill_calls[0].args.at(0)) << "kill withdraws the list install handed over";
    // The recorded argument is a 32-bit word, so it goes through uintptr_t to become a pointer
    // again.
    list = reinterpret_cast<const MouseArea*>(static_cast<uintptr_t>(install_calls[1].args[0]));
  }
  // The record is the module's again once the substitute host is gone.
  reinterpret_cast<StaticElement*>(header.element_list[0])->host_image = nullptr;
  return list;
}

void expect_initialize_and_update_forward_the_root(const GaugeHeader& header, ImportEntry* import_table) {
  RecordingHost host{import_table};
  const uint32_t root = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(header.element_list[0]));
  struct Case {
    const char* name;
    GaugeRoutine routine;
    ServiceCall call;
  };
  const Case cases[] = {
      {"gauge_initialize", header.gauge_initialize, {kSlotInitializeElements, {root}}},
      {"gauge_update", header.gauge_update, {kSlotUpdateElements, {root}}},
  };
  for (const Case& c : cases) {
    // Clearing the log gives each routine its own calls; the comparison of whole lists then also
    // fails on an extra call.
    host.calls.clear();
    abi_call(c.name, c.routine);
    const std::vector<ServiceCall> expected{c.call};
    EXPECT_EQ(host.calls, expected) << c.name << ": expected\n" << describe(expected) << "got\n" << describe(host.calls);
  }
}

// Whether the entry is memory of the list: under AddressSanitizer the bytes
// past a global array are poisoned, so a list that lacks its end entry is
// reported there instead of read past. Elsewhere nothing tells where the
// array ends; the build's record check refuses such a list first.
static bool entry_is_in_the_list(const MouseArea* entry) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer returns the first poisoned address in the range, or null when the whole entry
  // may be read.
  return __asan_region_is_poisoned(const_cast<MouseArea*>(entry), sizeof *entry) == nullptr;
#else
  (void)entry;
  return true;
#endif
}

void expect_mouse_areas(const MouseArea* list, const MouseAreaCase* cases, size_t count) {
  ASSERT_NE(list, nullptr);
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(::testing::Message() << "entry " << i + 1 << ", " << cases[i].role);
    // Has to come before kind is read, as that read could itself be past the array.
    if (!entry_is_in_the_list(list + i)) {
      ADD_FAILURE() << "expected " << count << " entries, got a list of " << i << " without an end of list";
      return;
    }
    // Nothing after the end of list is the list's.
    if (list[i].kind == kMouseEndOfList && i + 1 < count) {
      // With four cases and an end of list at index 1, 1 + 1 < 4 holds and entry 2 is reported.
      ADD_FAILURE() << "expected " << count << " entries, got a list that ends at entry " << i + 1;
      return;
    }
    // An end of list in the last case's place gets here and is compared like the other entries.
    expect_record(list[i], cases[i].expected);
  }
}
