// The course readout's text: the selected course truncated to a whole
// number, as "%03d" (at least three digits, a leading minus when negative).
//
// The host's buffer has a size the callback is not told. The text is
// formatted into a local buffer of kReadoutTextBound (12) bytes, which holds
// the longest text, "-2147483648", and its NUL, and only the text and its
// NUL are copied out: the callback never writes more than 12 bytes into the
// host's buffer, so the host must give at least that. A null text_buffer is
// not written through: nothing is written, and the course is still returned.
#include "float_truncation.h"
#include "navigation_indicator.h"
#include "wsprintf.h"

namespace {

constexpr unsigned kReadoutTextBound = sizeof "-2147483648";
static_assert(kReadoutTextBound == 12);

}  // namespace

double GAUGE_CALL course_readout_text(double course_degrees) {
  char* host_buffer = course_readout.text_buffer;  // read afresh at every call
  if (host_buffer == nullptr) return course_degrees;

  // Defined for every f64; see float_truncation.h.
  auto whole_degrees = static_cast<int32_t>(truncated_low_32_bits(course_degrees));
  char text[kReadoutTextBound];
  wsprintfA(text, "%03d", whole_degrees);

  unsigned i = 0;
  for (; i + 1 < kReadoutTextBound && text[i] != '\0'; ++i) host_buffer[i] = text[i];
  host_buffer[i] = '\0';
  return course_degrees;
}
