/*
 * Formats a number as unpadded, uppercase hex for messages.
 */
#include <cstdint>
#include <cstdio>

#include "host_error.h"

std::string hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}
