// Fuzz target: the course card's and the course readout's value callbacks
// with any f64 (the first 8 bytes of the input), the readout writing into a
// host buffer of exactly 12 bytes (the most it may write), or into none.
//
// Properties:
//   - card_rotation gives 360 minus the course rounded once to an f64, NaN
//     for NaN;
//   - course_readout_text returns its argument unchanged (NaN for NaN) and
//     writes exactly the "%03d" text of the course's truncated low 32 bits
//     and its NUL; the bytes of the buffer after the NUL keep their fill;
//     with a null buffer it writes nothing;
//   - neither routine writes into any record of the module.
// The buffer is a heap block of its exact size, so AddressSanitizer stops
// any write past it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_check.h"
#include "module_snapshot.h"
#include "navigation_indicator.h"
#include "reference_models.h"

namespace {

constexpr size_t kHostBufferSize = 12;
constexpr char kFill = '\x5A';

void expect_value(const char* name, double expected, double got) {
  // A signalling NaN comes back quiet through the x87 stack.
  if (std::isnan(expected) && std::isnan(got)) return;
  expect_f64(name, expected, got);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ModuleSnapshot snapshot(&Linkage, ImportTable, nav_mouse_areas.data(),
                                 {&gs_signal_var, &to_from_var, &nav_status_var, &nav_flags_var});
  double course = 0.0;
  std::memcpy(&course, data, size < sizeof course ? size : sizeof course);
  bool no_buffer = size > sizeof course && (data[sizeof course] & 1) != 0;

  snapshot.take();
  expect_value("card_rotation", reference_card_turn(course), card_rotation(course));
  expect_unchanged("card_rotation", snapshot.first_change());

  auto buffer = std::make_unique<char[]>(kHostBufferSize);
  std::memset(buffer.get(), kFill, kHostBufferSize);
  course_readout.text_buffer = no_buffer ? nullptr : buffer.get();
  snapshot.take();
  expect_value("course_readout_text", course, course_readout_text(course));
  expect_unchanged("course_readout_text", snapshot.first_change());
  course_readout.text_buffer = nullptr;

  std::string expected_text =
      no_buffer ? "" : reference_three_digit_text(reference_low_32_bits_signed(course));
  for (size_t i = 0; i < kHostBufferSize; ++i) {
    char expected = i < expected_text.size() ? expected_text[i]
                    : i == expected_text.size() && !no_buffer ? '\0'
                                                              : kFill;
    if (buffer[i] != expected)
      fuzz_failure("course_readout_text(" + f64_text(course) + "): byte " + std::to_string(i) +
                   " of the host buffer: expected text '" + expected_text + "', got byte 0x" +
                   std::to_string(static_cast<uint8_t>(buffer[i])));
  }
  return 0;
}
