// Reduction of a drawn draft to its own colour table: the designed colours
// first, then, one at a time, the mean colour of the 5-bit colour cell whose
// pixels the table so far serves worst (pixel count times squared distance),
// then nearest-colour mapping. Entry 0 stays pure black for see-through pixels.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "draft.h"

namespace art {
namespace {

// Squared distance keeps the arithmetic in integers and orders colours just as the true distance
// would; it is at most 3 * 255 * 255 = 195075.
int distance2(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

struct Cell {
  long count = 0;
  long r = 0, g = 0, b = 0;
  // Needs count above zero. Adding half the count rounds to nearest: two pixels with red sum 15
  // give (15 + 1) / 2 = 8. A black mean becomes (1, 2, 3), so drawn pixels never bring in the
  // see-through colour.
  Rgb mean() const {
    Rgb m{static_cast<uint8_t>((r + count / 2) / count),
          static_cast<uint8_t>((g + count / 2) / count),
          static_cast<uint8_t>((b + count / 2) / count)};
    return m == see_through ? Rgb{1, 2, 3} : m;
  }
};

std::vector<Rgb> choose_colours(const Draft::Resolved& pixels, const PaletteDesign& design) {
  std::vector<Rgb> chosen = design.colours();
  if (static_cast<int>(chosen.size()) > design.entry_limit())
    throw std::length_error("more designed colours than the colour table holds");

  std::map<int, Cell> cells;  // ordered, so ties resolve the same way every run
  for (size_t i = 0; i < pixels.colours.size(); ++i) {
    if (pixels.see_through[i]) continue;
    Rgb c = pixels.colours[i];
    Cell& cell = cells[(c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)];
    ++cell.count;
    cell.r += c.r;
    cell.g += c.g;
    cell.b += c.b;
  }
  std::vector<std::pair<Rgb, long>> candidates;
  candidates.reserve(cells.size());
  for (const auto& [key, cell] : cells) candidates.emplace_back(cell.mean(), cell.count);

  std::vector<int> nearest(candidates.size(), 1 << 30);
  auto account_for = [&](Rgb entry) {
    for (size_t i = 0; i < candidates.size(); ++i)
      nearest[i] = std::min(nearest[i], distance2(candidates[i].first, entry));
  };
  for (Rgb c : chosen) account_for(c);
  while (static_cast<int>(chosen.size()) < design.entry_limit()) {
    long best_weight = 0;
    size_t best = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
      long weight = candidates[i].second * std::min(nearest[i], 1 << 20);
      if (weight > best_weight) {
        best_weight = weight;
        best = i;
      }
    }
    if (best_weight == 0) break;
    chosen.push_back(candidates[best].first);
    account_for(candidates[best].first);
  }
  return chosen;
}

}  // namespace

IndexedImage quantise(Draft& draft) { return reduce_colours(draft.resolve(), draft.palette()); }

IndexedImage reduce_colours(const Draft::Resolved& pixels, const PaletteDesign& design) {
  std::vector<Rgb> chosen = choose_colours(pixels, design);
  if (chosen.empty()) chosen.push_back({1, 2, 3});

  IndexedImage image{pixels.width, pixels.height, {}, {}};
  image.palette[0] = see_through;
  for (size_t i = 0; i < chosen.size(); ++i) image.palette[i + 1] = chosen[i];

  std::unordered_map<uint32_t, uint8_t> memo;
  image.indices.reserve(pixels.colours.size());
  for (size_t i = 0; i < pixels.colours.size(); ++i) {
    if (pixels.see_through[i]) {
      image.indices.push_back(0);
      continue;
    }
    Rgb c = pixels.colours[i];
    uint32_t key = uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
    auto found = memo.find(key);
    if (found == memo.end()) {
      uint8_t best = 1;
      for (size_t e = 1; e <= chosen.size(); ++e)
        if (distance2(c, image.palette[e]) < distance2(c, image.palette[best]))
          best = static_cast<uint8_t>(e);
      found = memo.emplace(key, best).first;
    }
    image.indices.push_back(found->second);
  }
  return image;
}

}  // namespace art
