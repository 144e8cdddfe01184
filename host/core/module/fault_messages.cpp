/*
 * Turns a recorded calling convention violation or module fault into one line of text: a fixed
 * beginning, then a clause for each fact that applies.
 */
#include "module/fault_messages.h"

#include "base/number_text.h"

std::string abi_violation_message(const AbiViolation& v) {
  std::string message = "calling convention broken by " + std::string(v.what) + " (routine at " +
                        hex(reinterpret_cast<uintptr_t>(v.routine)) + "):";
  if (v.stack_error) message += " stack pointer off by " + std::to_string(v.stack_error) + " bytes;";
  if (v.x87_depth_change != v.x87_depth_expected)
    message += " x87 stack depth changed by " + std::to_string(v.x87_depth_change) + ", expected " +
               std::to_string(v.x87_depth_expected) + ";";
  if (v.control_before != v.control_after)
    message += " x87 control word " + hex(v.control_before) + " became " + hex(v.control_after) + ";";
  if (v.changed_registers) message += " callee-saved registers changed (mask " + hex(v.changed_registers) + ");";
  // Drops the ';' of the last clause: with only a stack_error of 4 the text ends in "stack pointer
  // off by 4 bytes". With no clause at all it takes the ':' instead.
  message.pop_back();
  return message;
}

std::string module_fault_message(const std::string& module_path, uint32_t exception_code, uintptr_t at,
                                 const std::optional<FaultedAccess>& access) {
  std::string message = "the module " + module_path + " faulted in its own code (exception " + hex(exception_code) +
                        ") at " + hex(at);
  // Without an access the line ends at the faulting address.
  if (access) message += std::string(access->writing ? ", writing " : ", reading ") + hex(access->address);
  return message;
}
