#include "drawing/drawn_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/canvas.h"

namespace {

// A row whose pixels all differ, pure black at 5 and 6 and from 13 to 24:
// each walk meets wholly drawn (32 to 39), wholly undrawn (16 to 23) and
// mixed groups of pixels.
std::vector<uint32_t> source_row(size_t count) {
  std::vector<uint32_t> row;
  for (size_t i = 0; i < count; ++i) {
    const bool undrawn = i == 5 || i == 6 || (i >= 13 && i < 25);
    row.push_back(undrawn ? kUndrawn : 0x010000u + uint32_t(i));
  }
  return row;
}

}  // namespace

// Each walk of each copy against the rule, at every length up to past two
// of the widest walk's steps: a drawn pixel taken, an undrawn one leaving
// what lies beneath, and nothing written past the row's end.
TEST(DrawnRows, EveryWalkCopiesAsTheRuleAtEveryLength) {
  const uint32_t beneath_colour = 0x00ABCDEFu, target = 0x00123456u;
  for (RowWalk walk : row_walks())
    for (size_t count = 0; count <= 41; ++count) {
      const std::vector<uint32_t> from = source_row(count);
      std::vector<uint32_t> under(count);
      for (size_t i = 0; i < count; ++i) under[i] = 0x020000u + uint32_t(i);
      const std::string what = "walk " + std::to_string(int(walk)) + ", " + std::to_string(count) + " pixels";

      std::vector<uint32_t> copied(count + 1, target), over(count + 1, target), over_colour(count + 1, target),
          doubled(2 * count + 1, target);
      copy_drawn(copied.data(), from.data(), count, walk);
      copy_drawn_over(over.data(), from.data(), under.data(), 1, count, walk);
      copy_drawn_over(over_colour.data(), from.data(), &beneath_colour, 0, count, walk);
      copy_drawn_doubled(doubled.data(), from.data(), count, walk);
      int mismatches = 0;
      auto expect = [&](const char* copy, size_t i, uint32_t expected, uint32_t got) {
        if (expected != got && ++mismatches <= 3)
          ADD_FAILURE() << copy << ", " << what << ": pixel " << i << " expected " << std::hex << expected << ", got "
                        << got << std::dec;
      };
      for (size_t i = 0; i < count; ++i) {
        const bool drawn = from[i] != kUndrawn;
        expect("copy_drawn", i, drawn ? from[i] : target, copied[i]);
        expect("copy_drawn_over a row", i, drawn ? from[i] : under[i], over[i]);
        expect("copy_drawn_over a colour", i, drawn ? from[i] : beneath_colour, over_colour[i]);
        expect("copy_drawn_doubled", 2 * i, drawn ? from[i] : target, doubled[2 * i]);
        expect("copy_drawn_doubled", 2 * i + 1, drawn ? from[i] : target, doubled[2 * i + 1]);
      }
      expect("copy_drawn past the end", count, target, copied[count]);
      expect("copy_drawn_over past the end", count, target, over[count]);
      expect("copy_drawn_over a colour past the end", count, target, over_colour[count]);
      expect("copy_drawn_doubled past the end", 2 * count, target, doubled[2 * count]);
    }
}
