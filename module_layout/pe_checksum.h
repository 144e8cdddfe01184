// The checksum of a PE image as the system's loaders and image tools compute
// it: the file summed as 16-bit little-endian words (a last odd byte padded
// with zero), folding each carry back in, with the checksum field itself
// counted as zero; then the file's length added.
#pragma once

#include <cstdint>
#include <span>

namespace module_layout {

// checksum_offset: file offset of the 4-byte CheckSum field.
std::uint32_t pe_checksum(std::span<const std::uint8_t> image, std::uint64_t checksum_offset);

}  // namespace module_layout
