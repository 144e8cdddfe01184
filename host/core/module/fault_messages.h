// The one line gaugehost stops with when a module breaks the calling
// convention (abi_guard.h) or faults in its own code.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "abi_guard.h"

// Every way the call went wrong, each ended by ';' but the last.
std::string abi_violation_message(const AbiViolation& v);

// The memory access that faulted, when the system tells it.
struct FaultedAccess {
  bool writing;
  uintptr_t address;
};

std::string module_fault_message(const std::string& module_path, uint32_t exception_code, uintptr_t at,
                                 const std::optional<FaultedAccess>& access);
