// The seven gauge callbacks: which services they call, in which order, with
// which arguments, and what they return. Every call goes through the ABI
// guard, so each case also checks the callee-cleans convention.
#include <gtest/gtest.h>

#include "guarded_test_calls.h"
#include "recording_host.h"
#include "test_gauge.h"

namespace {

// The recorder keeps arguments as 32-bit words, so pointers are compared in that form. The
// narrowing loses nothing only while pointers are 32 bits wide.
uint32_t addr(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

// Stands for the image the host hands over during install. The size follows one 4-byte word, so
// its address is the image address plus 4, the figure the install cases expect.
struct HostImage {
  uint32_t host_word;
  int32_t size[2];
};

class FrameLifecycle : public ::testing::Test {
 protected:
  // The face records are globals that outlive a test, while the images they point to are fixture
  // members or locals. Clearing the pointers keeps one test from seeing an image that went away
  // with an earlier one.
  void SetUp() override {
    fail_tests_on_abi_violation();
    test_face.host_image = nullptr;
    plain_face.host_image = nullptr;
  }
  // GoogleTest builds a new fixture for each test, so every test starts with a new recorder
  // attached to the import table the callbacks use.
  RecordingHost host{ImportTable};
  // The first word differs from the sizes, so a size read at offset 0 would give 0xAA and not 302.
  HostImage image{0xAA, {302, 302}};
};

// Reads the first entry of the header's element list, the element the callbacks are expected to
// hand to the services.
uint32_t root_of(const GaugeHeader& h) { return addr(h.element_list[0]); }

TEST_F(FrameLifecycle, EachCallbackMakesExactlyItsServiceCallsInOrder) {
  // The lambdas capture nothing and so convert to plain function pointers. The image belongs to
  // the fixture, which is why it is passed to the expectation as an argument.
  struct Case {
    const char* name;
    GaugeHeader* header;
    uint32_t (*call)(GaugeHeader*);
    std::vector<ServiceCall> (*expected)(GaugeHeader*, const HostImage*);
  };
  const Case cases[] = {
      {"query of the gauge with variables", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_query", h->gauge_query); },
       [](GaugeHeader* h, const HostImage*) {
         return std::vector<ServiceCall>{{kSlotQueryElements, {root_of(*h)}}};
       }},
      {"install", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_install", h->gauge_install, 0x12345678u); },
       [](GaugeHeader* h, const HostImage* image) {
         // Install passes the same list twice: first together with the header and the size
         // address, then with the header alone to register it.
         uint32_t list = addr(test_mouse_areas);
         return std::vector<ServiceCall>{
             {kSlotInstallElements, {root_of(*h), 0x12345678u}},
             {kSlotInstallMouseList, {list, addr(h), addr(image) + 4}},
             {kSlotRegisterMouseList, {list, addr(h)}}};
       }},
      {"initialize with module variables", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_initialize", h->gauge_initialize); },
       [](GaugeHeader* h, const HostImage*) {
         // The elements come first, then one call per module variable in array order, each with
         // the address of that variable's record.
         return std::vector<ServiceCall>{{kSlotInitializeElements, {root_of(*h)}},
                                         {kSlotInitializeVariable, {addr(&test_module_variables[0])}},
                                         {kSlotInitializeVariable, {addr(&test_module_variables[1])}}};
       }},
      {"update with module variables", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_update", h->gauge_update); },
       [](GaugeHeader* h, const HostImage*) {
         return std::vector<ServiceCall>{{kSlotUpdateElements, {root_of(*h)}},
                                         {kSlotLookupVariable, {addr(&test_module_variables[0])}},
                                         {kSlotLookupVariable, {addr(&test_module_variables[1])}}};
       }},
      {"initialize without module variables", &plain_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_initialize", h->gauge_initialize); },
       [](GaugeHeader* h, const HostImage*) {
         // With no module variables the callback makes the element call and nothing more; a stray
         // variable call would make the recorded list longer than this one.
         return std::vector<ServiceCall>{{kSlotInitializeElements, {root_of(*h)}}};
       }},
      {"update without module variables", &plain_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_update", h->gauge_update); },
       [](GaugeHeader* h, const HostImage*) {
         return std::vector<ServiceCall>{{kSlotUpdateElements, {root_of(*h)}}};
       }},
      {"generate", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_generate", h->gauge_generate, 0xFFFFFFFFu); },
       [](GaugeHeader* h, const HostImage*) {
         return std::vector<ServiceCall>{{kSlotGenerateElements, {root_of(*h), 0xFFFFFFFFu}}};
       }},
      {"draw", &test_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_draw", h->gauge_draw); },
       [](GaugeHeader* h, const HostImage*) {
         return std::vector<ServiceCall>{{kSlotPlotElements, {root_of(*h)}}};
       }},
      {"kill", &plain_gauge_header,
       [](GaugeHeader* h) { return abi_call("gauge_kill", h->gauge_kill); },
       [](GaugeHeader* h, const HostImage*) {
         // The mouse list is unregistered before the elements are killed. This case uses the plain
         // gauge, so it also shows that a gauge passes its own list and root, not those of the
         // exported one.
         return std::vector<ServiceCall>{{kSlotUnregisterMouseList, {addr(plain_mouse_areas), addr(h)}},
                                         {kSlotKillElements, {root_of(*h)}}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the calls of earlier cases would stay in the record and the whole-list
    // comparison below would fail.
    host.calls.clear();
    host.install_image = &image;
    // The result is dropped here; CallbacksReturnTheLastServiceResult checks the return values.
    c.call(c.header);
    auto expected = c.expected(c.header, &image);
    EXPECT_EQ(host.calls, expected) << "expected:\n" << describe(expected) << "got:\n" << describe(host.calls);
  }
}

TEST_F(FrameLifecycle, ParametersPassUnchanged) {
  // The values include zero, the sign bit alone and all bits set, so a parameter that was narrowed
  // or replaced by a constant would show.
  for (uint32_t value : {0u, 1u, 0x80000000u, 0xFFFFFFFFu, 0xDEADBEEFu}) {
    host.calls.clear();
    host.install_image = &image;
    abi_call("gauge_install", test_gauge_header.gauge_install, value);
    abi_call("gauge_generate", test_gauge_header.gauge_generate, value);
    // Install makes three calls and generate one, so index 0 is the element install and index 3
    // the generate call. The assertion stops the test before those indexes are used on a shorter
    // list.
    ASSERT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(host.calls[0].args[1], value) << "install parameter";
    EXPECT_EQ(host.calls[3].args[1], value) << "phase";
  }
}

// The size address is formed from the image pointer as install_elements left
// it, not as it stood before the call.
TEST_F(FrameLifecycle, SizeAddressComesFromTheImagePointerSetDuringInstall) {
  // The stale image has a zero size at a different address. If the callback formed the size
  // address before the install call, it would point into this object and the width would read 0
  // instead of 302.
  HostImage stale{};
  test_face.host_image = &stale;
  host.install_image = &image;
  abi_call("gauge_install", test_gauge_header.gauge_install, 0u);
  ASSERT_EQ(host.calls.size(), 3u);
  EXPECT_EQ(host.calls[1].args[2], addr(&image) + 4);
  EXPECT_EQ(*reinterpret_cast<int32_t*>(host.calls[1].args[2]), 302) << "reads the image width";
}

// A host that leaves the image pointer null gets the address of a zero size
// inside the module: a readable address, never the wild address 4.
TEST_F(FrameLifecycle, NullImagePointerGivesAReadableZeroSize) {
  host.install_image = nullptr;
  abi_call("gauge_install", test_gauge_header.gauge_install, 0u);
  ASSERT_EQ(host.calls.size(), 3u);
  uint32_t size_address = host.calls[1].args[2];
  // A null image pointer plus the offset of the size would give 4, so the two assertions rule out
  // both that address and null before the pointer is read.
  ASSERT_NE(size_address, 4u);
  ASSERT_NE(size_address, 0u);
  const int32_t* size = reinterpret_cast<const int32_t*>(size_address);
  EXPECT_EQ(size[0], 0);
  EXPECT_EQ(size[1], 0);
}

TEST_F(FrameLifecycle, QueryReadsTheRootThroughTheHeaderAtCallTime) {
  // This list is a local, so the header must get its own list back before the test ends. Both
  // calls are made and the header restored before the first assertion, so a failed one cannot
  // leave the header pointing here.
  ElementHeader* other_list[] = {&plain_face.header, nullptr};
  ElementHeader* const* own_list = test_gauge_header.element_list;
  test_gauge_header.element_list = other_list;
  abi_call("gauge_query", test_gauge_header.gauge_query);
  test_gauge_header.element_list = own_list;
  abi_call("gauge_query", test_gauge_header.gauge_query);
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].args[0], addr(&plain_face)) << "root taken from the header as changed";
  EXPECT_EQ(host.calls[1].args[0], addr(&test_face));
}

TEST_F(FrameLifecycle, CallbacksReturnTheLastServiceResult) {
  // Each slot gets its own result, for example 0x1003 for slot 3, so a returned value tells which
  // service call it came from.
  for (int slot = 0; slot < static_cast<int>(kPanelServicesSlotCount); ++slot)
    host.results[slot] = 0x1000u + static_cast<uint32_t>(slot);
  host.install_image = &image;
  GaugeHeader& h = test_gauge_header;
  struct Case {
    const char* name;
    uint32_t got;
    int slot;
  };
  // The callbacks run while this table is being built, in the order written, so the slot results
  // and the image have to be set before it. Initialize and update return the result of the last
  // variable call; the plain gauge has no variables, so its update returns the element call's
  // result.
  const Case cases[] = {
      {"query", abi_call("gauge_query", h.gauge_query), kSlotQueryElements},
      {"install", abi_call("gauge_install", h.gauge_install, 0u), kSlotRegisterMouseList},
      {"initialize", abi_call("gauge_initialize", h.gauge_initialize), kSlotInitializeVariable},
      {"update", abi_call("gauge_update", h.gauge_update), kSlotLookupVariable},
      {"generate", abi_call("gauge_generate", h.gauge_generate, 0u), kSlotGenerateElements},
      {"draw", abi_call("gauge_draw", h.gauge_draw), kSlotPlotElements},
      {"kill", abi_call("gauge_kill", h.gauge_kill), kSlotKillElements},
      {"plain update", abi_call("gauge_update", plain_gauge_header.gauge_update), kSlotUpdateElements},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, 0x1000u + c.slot) << c.name;
}

TEST_F(FrameLifecycle, LookupLeavesTheHostsValuesInTheModuleVariables) {
  // The host's values are set by variable id: 0x2C is the first module variable, read back as an
  // f64, and 0x2B the second, read back as an s32.
  host.set_variable_f64(0x2C, 2.5);
  host.set_variable_s32(0x2B, 2);
  abi_call("gauge_update", test_gauge_header.gauge_update);
  EXPECT_EQ(variable_f64(test_module_variables[0]), 2.5);
  EXPECT_EQ(variable_s32(test_module_variables[1]), 2);
}

TEST_F(FrameLifecycle, ModuleRoutinesAndEntryRoutineAreHarmless) {
  // Deinit runs before any init, and init runs twice in a row, so the routines may not depend on
  // being paired or on their order.
  for (int round = 0; round < 3; ++round) {
    abi_call("module_deinit", Linkage.module_deinit);
    abi_call("module_init", Linkage.module_init);
    abi_call("module_init", Linkage.module_init);
  }
  EXPECT_TRUE(host.calls.empty()) << describe(host.calls);
  // The first four reasons are the loader's process attach, process detach, thread attach and
  // thread detach; the last is none of them. A zero returned on process attach would make Windows
  // refuse to load the module.
  for (uint32_t reason : {1u, 0u, 2u, 3u, 0xFFFFFFFFu})
    EXPECT_EQ(abi_call("library entry", gauge_library_entry, nullptr, reason, nullptr), 1) << "reason " << reason;
}

// These checks read the records directly and call no service, so they need neither the fixture nor
// a recorder.
TEST(FrameRecords, LinkageAndHeaderHoldTheFrameValues) {
  EXPECT_EQ(Linkage.identifier, 0x13u);
  EXPECT_EQ(Linkage.module_init, Linkage.module_deinit) << "test gauge shares one module routine";
  EXPECT_EQ(Linkage.gauges[0], &test_gauge_header);
  EXPECT_EQ(Linkage.gauges[1], nullptr);
  EXPECT_EQ(ImportTable[0].id, 0x0Fu);
  EXPECT_EQ(ImportTable[1].id, 0u);
  EXPECT_EQ(ImportTable[1].pointer, nullptr);
  EXPECT_EQ(test_gauge_header.version, 0x262u);
  EXPECT_STREQ(test_gauge_header.name, "TEST_GAUGE");
  EXPECT_EQ(test_gauge_header.size_mm, 42u);
  for (uint32_t word : test_gauge_header.reserved_48) EXPECT_EQ(word, 0u);
}

}  // namespace
