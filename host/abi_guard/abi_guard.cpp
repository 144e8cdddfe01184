/*
 * Judges a finished guarded call from the state that AbiCall recorded before and after it.
 * abi_check passes a mismatch to one process-wide handler, which prints and aborts until
 * set_abi_violation_handler replaces it.
 */
#include "abi_guard.h"

#include <cstdio>
#include <cstdlib>

namespace {

void abort_on_violation(const AbiViolation& v) {
  std::fprintf(stderr,
               "ABI violation in %s at %p: stack off by %d bytes, x87 depth %+d (expected %+d), "
               "control word %04x -> %04x, callee-saved registers changed 0x%x\n",
               v.what, v.routine, static_cast<int>(v.stack_error), v.x87_depth_change,
               v.x87_depth_expected, v.control_before, v.control_after,
               static_cast<unsigned>(v.changed_registers));
  std::abort();
}

AbiViolationHandler violation_handler = abort_on_violation;

int x87_top(uint32_t status) { return static_cast<int>((status >> 11) & 7); }

}  // namespace

void set_abi_violation_handler(AbiViolationHandler handler) {
  // Null brings back the default, so the handler can be called without a check.
  violation_handler = handler ? handler : abort_on_violation;
}

bool abi_check(const char* what, const AbiCall& call) {
  // A push lowers the stack top by one, modulo 8.
  int pushes = (x87_top(call.status_before) - x87_top(call.status_after) + 8) % 8;
  // Maps 0..7 to -3..4. Top 0 to 7 gives 1, one push; top 7 to 0 gives 7, hence -1, one pop.
  if (pushes > 4) pushes -= 8;
  int expected = call.returns_f64 ? 1 : 0;
  // The x87 control word has 16 bits, so the upper half of the recorded value is left out.
  uint16_t control_before = static_cast<uint16_t>(call.control_before);
  uint16_t control_after = static_cast<uint16_t>(call.control_after);
  if (call.stack_error == 0 && pushes == expected && control_before == control_after &&
      call.changed_registers == 0)
    return true;
  violation_handler(AbiViolation{
      .what = what,
      .routine = call.routine,
      .stack_error = call.stack_error,
      .x87_depth_change = pushes,
      .x87_depth_expected = expected,
      .control_before = control_before,
      .control_after = control_after,
      .changed_registers = call.changed_registers,
  });
  return false;
}
