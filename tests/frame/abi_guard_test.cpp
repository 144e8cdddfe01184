// The guard itself: it must see each way a routine can break the calling
// convention, or every guarded call elsewhere proves nothing.
#include <gtest/gtest.h>

#include <vector>

#include "abi_guard.h"

namespace {

// The handler is installed as a plain function, so what it records goes into this namespace-level
// vector; SetUp empties it before each test.
std::vector<AbiViolation> seen;
void remember(const AbiViolation& v) { seen.push_back(v); }

uint32_t GAUGE_CALL clean_two_words(uint32_t a, uint32_t b) { return a - b; }
double GAUGE_CALL clean_f64(double x) { return x * 2.0; }
// As cdecl it returns without removing its two argument words, which is what the guard must notice
// when it is called through a callee-cleans pointer.
__attribute__((cdecl)) uint32_t caller_cleans(uint32_t a, uint32_t b) { return a + b; }
// The asm pushes 1.0 and then x but declares one output, so the compiler accounts for the top
// value alone and the 1.0 stays beneath the result.
double GAUGE_CALL pushes_two(double x) {
  double y;
  // Leaves a second value on the x87 stack under the result.
  asm volatile("fld1\n\tfldl %1" : "=t"(y) : "m"(x));
  return y;
}
uint32_t GAUGE_CALL changes_control_word(uint32_t a) {
  unsigned short cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  // Flips both rounding-control bits, 10 and 11, so the new word differs from the old one whatever
  // mode was set: nearest (00) becomes truncate (11).
  cw ^= 0x0C00;  // rounding mode
  asm volatile("fldcw %0" : : "m"(cw));
  return a;
}

class AbiGuard : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    set_abi_violation_handler(remember);
  }
  // Removes the handler so that violations in later tests do not land in this vector.
  void TearDown() override { set_abi_violation_handler(nullptr); }
};

TEST_F(AbiGuard, CleanRoutinesPassAndResultsArrive) {
  EXPECT_EQ(abi_call("clean_two_words", clean_two_words, 10u, 3u), 7u);
  EXPECT_EQ(abi_call("clean_f64", clean_f64, 1.25), 2.5);
  EXPECT_TRUE(seen.empty());
}

TEST_F(AbiGuard, CallerCleansRoutineIsCaught) {
  auto as_stdcall = reinterpret_cast<uint32_t(GAUGE_CALL*)(uint32_t, uint32_t)>(&caller_cleans);
  EXPECT_EQ(abi_call("caller_cleans", as_stdcall, 2u, 3u), 5u);
  ASSERT_EQ(seen.size(), 1u);
  // Two unpopped 4-byte words leave the stack pointer 8 bytes too low, hence the negative sign.
  EXPECT_EQ(seen[0].stack_error, -8) << "both argument words left on the stack";
}

TEST_F(AbiGuard, UnbalancedX87StackIsCaughtAndRepaired) {
  abi_call("pushes_two", pushes_two, 3.0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].x87_depth_change, 2);
  EXPECT_EQ(seen[0].x87_depth_expected, 1);
  seen.clear();
  EXPECT_EQ(abi_call("clean_f64", clean_f64, 4.0), 8.0) << "the stack was left usable";
  EXPECT_TRUE(seen.empty());
}

TEST_F(AbiGuard, ReturnTypeMismatchIsCaught) {
  // A routine that returns nothing, called as one that returns an f64: cast
  // through void (*)(), which tells the compiler the mismatch is meant.
  auto as_f64 =
      reinterpret_cast<double(GAUGE_CALL*)(uint32_t, uint32_t)>(reinterpret_cast<void (*)()>(&clean_two_words));
  abi_call("no f64 result", as_f64, 1u, 1u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].x87_depth_change, 0);
  EXPECT_EQ(seen[0].x87_depth_expected, 1);
}

TEST_F(AbiGuard, ChangedControlWordIsCaughtAndRestored) {
  abi_call("changes_control_word", changes_control_word, 1u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].control_before, seen[0].control_after);
  // Read straight from the FPU after the guarded call, so this checks the processor's state and
  // not only what the guard reported.
  unsigned short cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  EXPECT_EQ(cw, seen[0].control_before);
}

}  // namespace
