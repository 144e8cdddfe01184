/*
 * Checks word for word the two messages that report a module's misbehaviour: a broken calling
 * convention and a fault in its own code.
 */
#include "module/fault_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(FaultMessages, AViolationNamesEveryWayTheCallWentWrong) {
  const void* routine = reinterpret_cast<const void*>(uintptr_t(0x10001000));
  // Nothing is wrong in this record: the x87 depth changes by the expected 1 and the control word
  // stays the same. Each row spoils a copy, so its tail may name only what that row changed.
  AbiViolation clean{.what = "gauge_callback", .routine = routine, .stack_error = 0, .x87_depth_change = 1,
                     .x87_depth_expected = 1, .control_before = 0x27f, .control_after = 0x27f, .changed_registers = 0};
  const std::string head = "calling convention broken by gauge_callback (routine at 0x10001000):";
  struct Case {
    void (*spoil)(AbiViolation&);
    const char* tail;
  } cases[] = {
      {[](AbiViolation& v) { v.stack_error = -8; }, " stack pointer off by -8 bytes"},
      {[](AbiViolation& v) { v.x87_depth_change = 0; }, " x87 stack depth changed by 0, expected 1"},
      {[](AbiViolation& v) { v.control_after = 0x37f; }, " x87 control word 0x27F became 0x37F"},
      {[](AbiViolation& v) { v.changed_registers = 0x30; }, " callee-saved registers changed (mask 0x30)"},
      {[](AbiViolation& v) {
         // Two faults at once show the separator and the order in which they are listed.
         v.stack_error = 4;
         v.changed_registers = 1;
       },
       " stack pointer off by 4 bytes; callee-saved registers changed (mask 0x1)"},
  };
  for (const Case& c : cases) {
    AbiViolation v = clean;
    c.spoil(v);
    EXPECT_EQ(abi_violation_message(v), head + c.tail);
  }
}

TEST(FaultMessages, AFaultNamesTheModuleTheAddressAndTheAccess) {
  struct Case {
    // Without access details the message ends at the code address. A read of address 0 is still a
    // known access and must be printed, not taken for a missing one.
    std::optional<FaultedAccess> access;
    const char* tail;
  } cases[] = {
      {std::nullopt, ""},
      {FaultedAccess{.writing = false, .address = 0}, ", reading 0x0"},
      {FaultedAccess{.writing = true, .address = 0xdeadbeef}, ", writing 0xDEADBEEF"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(module_fault_message("C:\\m\\fuel.gau", 0xc0000005, 0x10002345, c.access),
              std::string("the module C:\\m\\fuel.gau faulted in its own code (exception 0xC0000005) at 0x10002345") +
                  c.tail);
}

}  // namespace
