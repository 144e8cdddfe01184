/*
 * Turns a violation reported by the ABI guard into a non-fatal gtest failure, so the running test
 * is marked failed but carries on.
 */
#include "guarded_test_calls.h"

#include <gtest/gtest.h>

namespace {

void fail_test(const AbiViolation& v) {
  // std::hex comes after the counts, so those print in decimal.
  ADD_FAILURE() << "ABI violation in " << v.what << ": stack off by " << v.stack_error
                << " bytes, x87 depth change " << v.x87_depth_change << " (expected "
                << v.x87_depth_expected << "), control word " << std::hex << v.control_before
                << " -> " << v.control_after << ", callee-saved registers changed 0x"
                << v.changed_registers;
}

}  // namespace

void fail_tests_on_abi_violation() { set_abi_violation_handler(fail_test); }
