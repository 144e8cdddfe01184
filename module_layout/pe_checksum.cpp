/*
 * Makes one pass over the words, folding the carry back each time so the running sum stays within
 * 16 bits.
 */
#include "pe_checksum.h"

namespace module_layout {

std::uint32_t pe_checksum(std::span<const std::uint8_t> image, std::uint64_t checksum_offset) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < image.size(); i += 2) {
    // Words are skipped by where they start, so checksum_offset must be even.
    if (i >= checksum_offset && i < checksum_offset + 4) {
      continue;
    }
    std::uint32_t word = image[i];
    if (i + 1 < image.size()) {
      word |= static_cast<std::uint32_t>(image[i + 1]) << 8;
    }
    sum += word;
    sum = (sum & 0xFFFF) + (sum >> 16);
  }
  return sum + static_cast<std::uint32_t>(image.size());
}

}  // namespace module_layout
