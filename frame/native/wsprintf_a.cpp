// Stand-in for user32's wsprintfA on the native test build. wsprintfA knows
// the integer, character and string conversions only and stops at 1024
// bytes; the conversions the gauges use ("%03d") behave as in vsnprintf.
#include <cstdarg>
#include <cstdio>

#include "../wsprintf.h"

extern "C" int wsprintfA(char* buffer, const char* format, ...) {
  constexpr int kLimit = 1024;
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(buffer, kLimit, format, args);
  va_end(args);
  if (written < 0) {
    buffer[0] = '\0';
    return 0;
  }
  return written < kLimit ? written : kLimit - 1;
}
