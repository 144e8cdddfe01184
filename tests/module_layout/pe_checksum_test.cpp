// The PE checksum on buffers small enough to sum by hand.
#include "pe_checksum.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// A buffer and its checksum, worked out by hand. An offset beyond the buffer, such as 100, means
// that no word is left out.
struct ChecksumCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::uint64_t field;  // the checksum field's offset, left out of the sum
  std::uint32_t expected;
  friend std::ostream& operator<<(std::ostream& out, const ChecksumCase& c) { return out << c.what; }
};

// Expected values are written as folded sum plus length. In the carry case 0xFFFF + 0x0002 =
// 0x10001 folds to 0x0002, then 4 is added. In the last case two words of 0xFFFF make 0x1FFFE,
// which folds to 0xFFFF and not to zero.
const ChecksumCase checksum_cases[] = {
    {"empty", {}, 100, 0},
    {"one little-endian word plus the length", {0x34, 0x12}, 100, 0x1234 + 2},
    {"a last odd byte counts as its own word", {0x01, 0x02, 0x03}, 100, 0x0201 + 0x0003 + 3},
    {"a carry out of 16 bits is added back", {0xFF, 0xFF, 0x02, 0x00}, 100, 0x0002 + 4},
    {"the field itself counts as zero", {0x01, 0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0x02, 0x00}, 2, 0x0003 + 8},
    {"all ones but the field", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 4, 0xFFFF + 8},
};

class PeChecksum : public testing::TestWithParam<ChecksumCase> {};

TEST_P(PeChecksum, MatchesTheSumByHand) {
  const ChecksumCase& c = GetParam();
  EXPECT_EQ(module_layout::pe_checksum(c.bytes, c.field), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Buffers, PeChecksum, testing::ValuesIn(checksum_cases));

}  // namespace
