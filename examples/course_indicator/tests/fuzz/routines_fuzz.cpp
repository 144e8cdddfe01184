// Fuzz target: the course indicator's two routines with any input, checked
// against their rules as written in their own files, not their code:
//   - to_from_flag_state: 1.0 for the integer 1 in the first four bytes of
//     the flag's variable, 2.0 for 2, 0.0 for every other; the last four
//     bytes never matter; it writes nothing;
//   - course_readout_text: returns the course bit for bit (NaN for NaN);
//     writes the whole degrees (toward zero) as three digits and a NUL for
//     0 <= course < 360, "---" and a NUL for every other course, NaN
//     included, into the host's buffer of exactly 4 bytes, and nothing with
//     no buffer; it writes nothing else.
// The buffer is a heap block of its exact size, so AddressSanitizer stops
// any write past it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "course_indicator.h"
#include "fuzz_check.h"
#include "module_snapshot.h"

namespace {

constexpr size_t kHostBufferSize = 4;  // char_count 3, and the NUL

std::string expected_readout(double course) {
  if (!(course >= 0.0 && course < 360.0)) return "---";
  const int whole = static_cast<int>(course);
  return {char('0' + whole / 100), char('0' + whole / 10 % 10), char('0' + whole % 10)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ModuleSnapshot snapshot(&Linkage, ImportTable, cdi_mouse_areas.data());
  uint8_t value[8] = {};
  std::memcpy(value, data, size < sizeof value ? size : sizeof value);

  // The flag, from the eight bytes as the variable's value.
  std::memcpy(to_from_flag.variable.value, value, sizeof value);
  int32_t code;
  std::memcpy(&code, value, sizeof code);
  snapshot.take();
  const double state = to_from_flag_state(&to_from_flag.variable);
  expect_unchanged("to_from_flag_state", snapshot.first_change());
  expect_f64(("to_from_flag_state with integer " + std::to_string(code)).c_str(),
             code == 1 ? 1.0 : code == 2 ? 2.0 : 0.0, state);

  // The readout, from the same eight bytes as a course.
  double course;
  std::memcpy(&course, value, sizeof course);
  const bool no_buffer = size > sizeof value && (data[sizeof value] & 1) != 0;
  auto buffer = std::make_unique<char[]>(kHostBufferSize);
  std::memset(buffer.get(), 0x5A, kHostBufferSize);
  course_readout.text_buffer = no_buffer ? nullptr : buffer.get();
  snapshot.take();
  const double returned = course_readout_text(course);
  expect_unchanged("course_readout_text", snapshot.first_change());
  course_readout.text_buffer = nullptr;
  // NaN for NaN: a signalling NaN comes back quiet through the x87 stack.
  if (!same_f64_bits(course, returned) && !(std::isnan(course) && std::isnan(returned)))
    fuzz_failure("course_readout_text(" + f64_text(course) + ") returned " + f64_text(returned));
  const std::string written(buffer.get(), kHostBufferSize);
  const std::string expected = no_buffer ? std::string(kHostBufferSize, '\x5A') : expected_readout(course) + '\0';
  if (written != expected)
    fuzz_failure("course_readout_text(" + f64_text(course) + "): the buffer holds '" + written.substr(0, 3) +
                 "', expected '" + expected.substr(0, 3) + "'");
  return 0;
}
