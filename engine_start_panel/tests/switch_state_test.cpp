// switch_state, the routine both lever icons name: the integer in the first
// four bytes of the variable's value picks the lever's picture. 1 is START
// (state 1.0), 0 is SHUT DOWN (0.0), and any other integer counts as a switch
// that is on (1.0). Every call goes through the ABI guard, so each case also
// checks that an f64 comes back on the x87 stack and the argument is removed.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>

#include "engine_start_panel.h"
#include "guarded_test_calls.h"

namespace {

constexpr double kShutDown = 0.0;
constexpr double kStart = 1.0;

struct Case {
  const char* name;
  uint32_t first_word;   // bytes 0..3 of value, little-endian
  uint32_t second_word;  // bytes 4..7 of value
  double expected;
};

const Case kCases[] = {
    {"integer 0", 0x00000000, 0x00000000, kShutDown},
    {"integer 1", 0x00000001, 0x00000000, kStart},
    {"integer 1, last four bytes all ones", 0x00000001, 0xFFFFFFFF, kStart},
    {"integer 1, last four bytes 0x3FF00000", 0x00000001, 0x3FF00000, kStart},
    {"integer 0, last four bytes all ones", 0x00000000, 0xFFFFFFFF, kShutDown},
    {"integer 0, last four bytes 0x00000001", 0x00000000, 0x00000001, kShutDown},
    {"f64 1.0 (first four bytes zero)", 0x00000000, 0x3FF00000, kShutDown},
    {"f64 -1.0 (first four bytes zero)", 0x00000000, 0xBFF00000, kShutDown},
    {"f64 0.1 (first four bytes 0x9999999A)", 0x9999999A, 0x3FB99999, kStart},
    {"integer -1", 0xFFFFFFFF, 0x00000000, kStart},
    {"integer 2", 0x00000002, 0x00000000, kStart},
    {"integer 3", 0x00000003, 0x00000000, kStart},
    {"integer 256 (0 in the lowest byte)", 0x00000100, 0x00000000, kStart},
    {"integer 0x10000 (0 in the low half)", 0x00010000, 0x00000000, kStart},
    {"INT32_MIN", 0x80000000, 0x00000000, kStart},
    {"INT32_MAX", 0x7FFFFFFF, 0x00000000, kStart},
    {"integer -2", 0xFFFFFFFE, 0x00000000, kStart},
    {"integer 0x01000000 (1 in the highest byte)", 0x01000000, 0x00000000, kStart},
};

ModuleVariable filled_variable(uint32_t id, uint32_t first_word, uint32_t second_word) {
  ModuleVariable v{};
  v.variable_id = id;
  v.reserved_4[0] = 0xA5A5A5A5;  // the host's words stay the host's
  v.reserved_20[1] = 0x5A5A5A5A;
  std::memcpy(v.value, &first_word, 4);
  std::memcpy(v.value + 4, &second_word, 4);
  return v;
}

class SwitchState : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
};

TEST_F(SwitchState, ReadsTheIntegerInTheFirstFourBytesOnly) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ModuleVariable v = filled_variable(0x84, c.first_word, c.second_word);
    double got = abi_call("switch_state", switch_state, &v);
    EXPECT_EQ(got, c.expected) << "value words 0x" << std::hex << c.first_word << " 0x" << c.second_word
                               << ": expected " << c.expected << ", got " << got;
  }
}

TEST_F(SwitchState, LeavesTheRecordAsTheHostFilledIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const ModuleVariable before = filled_variable(0xA7, c.first_word, c.second_word);
    ModuleVariable v = before;
    abi_call("switch_state", switch_state, &v);
    EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0) << "the 28 bytes of the variable record changed";
  }
}

// Beyond the table's edges: every single-bit integer and every integer in a
// band around zero, with the last four bytes holding noise.
TEST_F(SwitchState, EveryIntegerButZeroShowsStart) {
  auto check = [](int32_t integer) {
    uint32_t word;
    std::memcpy(&word, &integer, 4);
    ModuleVariable v = filled_variable(0x84, word, 0xC0DEC0DE ^ word);
    double got = abi_call("switch_state", switch_state, &v);
    double expected = integer == 0 ? kShutDown : kStart;
    EXPECT_EQ(got, expected) << "integer " << integer << ": expected " << expected << ", got " << got;
  };
  for (int bit = 0; bit < 32; ++bit) check(static_cast<int32_t>(1u << bit));
  for (int bit = 0; bit < 32; ++bit) check(static_cast<int32_t>(~(1u << bit)));
  for (int32_t integer = -1000; integer <= 1000; ++integer) check(integer);
}


}  // namespace
