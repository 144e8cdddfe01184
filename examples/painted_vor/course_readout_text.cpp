// The course readout's text: the selected course's whole degrees (toward
// zero) as three digits, "000" to "359". A course outside 0 to 360, NaN
// included, shows "---": the readout has room for three digits and no sign,
// and a dash says plainly that the value is not a course.
//
// The host gives a buffer of char_count + 1 bytes; the text and its NUL are
// exactly 4. No formatter is needed for three digits, so the module imports
// nothing. A null buffer is not written through.
#include "painted_vor.h"

namespace {

constexpr double kFullCircle = 360.0;

}  // namespace

double GAUGE_CALL course_readout_text(double course_degrees) {
  char* text = course_readout.text_buffer;  // read afresh at every call
  if (text == nullptr) return course_degrees;
  if (course_degrees >= 0.0 && course_degrees < kFullCircle) {  // NaN fails both
    const int whole = static_cast<int>(course_degrees);
    text[0] = static_cast<char>('0' + whole / 100);
    text[1] = static_cast<char>('0' + whole / 10 % 10);
    text[2] = static_cast<char>('0' + whole % 10);
  } else {
    text[0] = text[1] = text[2] = '-';
  }
  text[3] = '\0';
  return course_degrees;
}
