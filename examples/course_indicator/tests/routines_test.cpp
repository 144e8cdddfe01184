// The two routines of the course indicator, reached through the
// records that name them and called as the host calls them: through the ABI
// guard, so each case also checks that an f64 comes back on the x87 stack
// and the arguments are removed. Natively these are the linked routines,
// under the sanitizers; on Windows, the built module's.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "edge_f64.h"
#include "element_records.h"
#include "guarded_test_calls.h"
#include "module_under_test.h"

namespace {

ElementHeader* face_child(int index) {
  return linkage_under_test()->gauges[0]->element_list[0]->child_list[index];
}
StringElement& readout() { return *reinterpret_cast<StringElement*>(face_child(0)); }
IconElement& flag() { return *reinterpret_cast<IconElement*>(face_child(1)); }

class CourseIndicatorRoutines : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
  void TearDown() override { readout().text_buffer = nullptr; }
};

// The flag reads the integer in the first four bytes only: 1 TO, 2 FR, every
// other integer OFF, whatever the last four bytes hold.
TEST_F(CourseIndicatorRoutines, FlagStateFromTheToFromCode) {
  constexpr double kOff = 0.0, kTo = 1.0, kFrom = 2.0;
  struct Case {
    const char* name;
    uint32_t first_word;   // bytes 0..3 of value, little-endian
    uint32_t second_word;  // bytes 4..7
    double state;
  };
  const Case cases[] = {
      {"code 0", 0, 0, kOff},
      {"code 1", 1, 0, kTo},
      {"code 2", 2, 0, kFrom},
      {"code 3", 3, 0, kOff},
      {"code -1", 0xFFFFFFFF, 0, kOff},
      {"INT32_MIN", 0x80000000, 0, kOff},
      {"code 0x101 (1 in the lowest byte)", 0x101, 0, kOff},
      {"code 0x10002 (2 in the low half)", 0x10002, 0, kOff},
      {"code 1, last four bytes all ones", 1, 0xFFFFFFFF, kTo},
      {"code 2, last four bytes 0x40000000", 2, 0x40000000, kFrom},
      {"f64 2.0 (first four bytes zero)", 0, 0x40000000, kOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModuleVariable v{.variable_id = 0x2B};
    v.reserved_4[0] = 0xA5A5A5A5;  // the host's words stay the host's
    v.reserved_20[1] = 0x5A5A5A5A;
    std::memcpy(v.value, &c.first_word, 4);
    std::memcpy(v.value + 4, &c.second_word, 4);
    const ModuleVariable before = v;
    const double got = abi_call("flag callback", flag().callback, &v);
    EXPECT_EQ(got, c.state) << "expected state " << c.state << ", got " << got;
    EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0) << "the 28 bytes of the variable record changed";
  }
}

// Whole degrees toward zero for 0 <= course < 360, dashes for everything
// else; the course itself comes back bit for bit.
TEST_F(CourseIndicatorRoutines, ReadoutTextForEveryKindOfCourse) {
  const auto [nan, inf, denormal, two_to_63] = kEdgeF64;
  struct Case {
    const char* name;
    double course;
    const char* text;
  };
  const Case cases[] = {
      {"0", 0.0, "000"},
      {"-0.0", -0.0, "000"},
      {"denormal", denormal, "000"},
      {"0.9", 0.9, "000"},
      {"7", 7.0, "007"},
      {"60", 60.0, "060"},
      {"99.99", 99.99, "099"},
      {"100", 100.0, "100"},
      {"359", 359.0, "359"},
      {"largest below 360", std::bit_cast<double>(std::bit_cast<uint64_t>(360.0) - 1), "359"},
      {"360", 360.0, "---"},
      {"361", 361.0, "---"},
      {"smallest negative", -denormal, "---"},
      {"-0.5", -0.5, "---"},
      {"-90", -90.0, "---"},
      {"2^63", two_to_63, "---"},
      {"+infinity", inf, "---"},
      {"-infinity", -inf, "---"},
      {"NaN", nan, "---"},
  };
  char buffer[16];
  readout().text_buffer = buffer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(buffer, '#', sizeof buffer);
    const double got = abi_call("readout callback", readout().callback, c.course);
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(c.course))
        << "returns its argument: expected " << c.course << ", got " << got;
    ASSERT_EQ(buffer[3], '\0') << "three characters, then the NUL";
    EXPECT_STREQ(buffer, c.text);
    for (size_t i = 4; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "byte " << i << " was written";
  }
}

// The host's buffer holds char_count + 1 = 4 bytes; AddressSanitizer guards
// the end of this one on the native build.
TEST_F(CourseIndicatorRoutines, ReadoutFitsABufferOfFourBytes) {
  for (double course : {359.0, 1e9, -1.0}) {
    SCOPED_TRACE(::testing::Message() << "course " << course);
    auto exact = std::make_unique<char[]>(4);
    readout().text_buffer = exact.get();
    abi_call("readout callback", readout().callback, course);
    EXPECT_EQ(exact[3], '\0');
  }
}

// Before the host sets its buffer the routine writes nothing and still
// returns the course.
TEST_F(CourseIndicatorRoutines, ReadoutWithoutABufferOnlyReturnsTheCourse) {
  readout().text_buffer = nullptr;
  EXPECT_EQ(abi_call("readout callback", readout().callback, 123.0), 123.0);
}

}  // namespace
