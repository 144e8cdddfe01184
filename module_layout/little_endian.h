// Bounds-checked little-endian fields of a byte buffer. A read or write that
// would pass the end throws LayoutError naming the field, so a short or
// damaged file is reported, never read past.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "layout_error.h"

namespace module_layout {

inline void require_within(std::size_t buffer_size, std::uint64_t offset, std::uint64_t size, const char* what) {
  if (offset > buffer_size || size > buffer_size - offset) {
    throw LayoutError(std::string(what) + " lies past the end of the file (offset " + std::to_string(offset) +
                      ", " + std::to_string(size) + " bytes, file of " + std::to_string(buffer_size) + ")");
  }
}

template <typename T>
T read_le(std::span<const std::uint8_t> bytes, std::uint64_t offset, const char* what) {
  require_within(bytes.size(), offset, sizeof(T), what);
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    value = static_cast<T>(value | static_cast<T>(static_cast<T>(bytes[offset + i]) << (8 * i)));
  }
  return value;
}

template <typename T>
void write_le(std::span<std::uint8_t> bytes, std::uint64_t offset, T value, const char* what) {
  require_within(bytes.size(), offset, sizeof(T), what);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace module_layout
