// Calls into a gauge module through a guard that checks the calling
// convention every such routine must keep: the callee removes exactly its
// own arguments, leaves the x87 register stack as deep as its return type
// says (one deeper for an f64 result, unchanged otherwise), leaves the x87
// control word and the callee-saved registers as it found them.
//
//   double state = abi_call("to_icon_state", to_icon.callback, &to_icon.variable);
//
// A violation goes to the handler set with set_abi_violation_handler (the
// test harness fails the test; gaugehost reports and fails the run); the
// caller's state is restored either way, so the run can go on.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "abi.h"

extern "C" {
struct AbiCall {
  const void* routine;
  const uint32_t* args;
  uint32_t arg_words;
  uint32_t returns_f64;
  uint32_t result_eax;
  uint32_t result_f64[2];
  int32_t stack_error;  // bytes the stack pointer ended away from its place
  uint32_t status_before;
  uint32_t status_after;
  uint32_t control_before;
  uint32_t control_after;
  uint32_t saved_esp;
  uint32_t saved_ebp;
  uint32_t saved_ebx;
  uint32_t saved_esi;
  uint32_t saved_edi;
  uint32_t changed_registers;  // bit 0 ebx, 1 esi, 2 edi, 3 ebp
  AbiCall* previous;
  uint32_t call_esp;
};
int32_t abi_guarded_call(AbiCall* call);
}
static_assert(sizeof(AbiCall) == 80);

struct AbiViolation {
  const char* what;  // the routine, as the caller names it
  const void* routine;
  int32_t stack_error;
  int x87_depth_change;     // pushes left behind, the returned f64 included
  int x87_depth_expected;   // 1 for an f64 result, else 0
  uint16_t control_before;
  uint16_t control_after;
  uint32_t changed_registers;
};

using AbiViolationHandler = void (*)(const AbiViolation& violation);
void set_abi_violation_handler(AbiViolationHandler handler);

// Checks a finished call and reports a violation; true when the call was clean.
bool abi_check(const char* what, const AbiCall& call);

namespace abi_detail {

// T is each argument's own type, pointers included: their size is meant.
template <typename T>
constexpr uint32_t words_of() {
  return sizeof(T) <= 4 ? 1 : 2;  // NOLINT(bugprone-sizeof-expression)
}

template <typename T>
void put_words(uint32_t*& out, T value) {
  if constexpr (std::is_same_v<T, double>) {
    std::memcpy(out, &value, 8);
    out += 2;
  } else {
    static_assert(sizeof(T) <= 4, "arguments are 32-bit values or f64");  // NOLINT(bugprone-sizeof-expression)
    uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(T));  // NOLINT(bugprone-sizeof-expression)
    *out++ = word;
  }
}

}  // namespace abi_detail

template <typename R, typename... A, typename... P>
R abi_call(const char* what, R(GAUGE_CALL* routine)(A...), P... passed) {
  constexpr uint32_t word_count = (0 + ... + abi_detail::words_of<A>());
  uint32_t words[word_count > 0 ? word_count : 1] = {};
  [[maybe_unused]] uint32_t* out = words;
  (abi_detail::put_words<A>(out, static_cast<A>(passed)), ...);

  AbiCall call{};
  call.routine = reinterpret_cast<const void*>(routine);
  call.args = words;
  call.arg_words = word_count;
  call.returns_f64 = std::is_same_v<R, double>;
  abi_guarded_call(&call);
  abi_check(what, call);

  if constexpr (std::is_same_v<R, double>) {
    double result;
    std::memcpy(&result, call.result_f64, 8);
    return result;
  } else if constexpr (!std::is_void_v<R>) {
    static_assert(sizeof(R) <= 4);
    R result;
    std::memcpy(&result, &call.result_eax, sizeof(R));
    return result;
  }
}
