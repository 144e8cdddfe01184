// A whole 32-bit PE file whose second section holds a resource directory of
// bitmaps, each numbered and in one language, with where each part of the
// directory lies in the file, to spoil it by; and the bitmap resources to
// put there.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "module_file/whole_pe_file.h"

struct ResourceModule {
  static constexpr size_t kSection = 0x400;     // the resource section's data in the file
  static constexpr uint32_t kAddress = 0x3000;  // and in the image
  std::vector<uint8_t> file;
  size_t type_entry = kSection + 16;  // the type table's one entry: type 2
  size_t bitmap_table = 0;
  std::vector<size_t> bitmap_entries, language_tables, data_entries;  // one per bitmap, in the order given
};

// The directory lists the bitmaps in the order given, as a careless
// resource compiler might.
inline ResourceModule resource_module(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& bitmaps) {
  ResourceModule m;
  std::vector<uint8_t>& b = m.file = whole_pe();
  put32(b, kPe + 4 + 8, 0);  // no symbol table: the resource section follows
  b.resize(ResourceModule::kSection);
  const size_t n = bitmaps.size();
  const size_t bitmap_table = 24, languages = bitmap_table + 16 + 8 * n, data_entries = languages + 24 * n;
  size_t data = data_entries + 16 * n;
  std::vector<uint8_t> section(data);
  auto put = [&](size_t at, uint32_t v) { put32(section, at, v); };
  section[14] = 1;  // the root's one numbered entry
  put(16, 2), put(20, 0x80000000 | bitmap_table);
  section[bitmap_table + 14] = uint8_t(n);
  for (size_t i = 0; i < n; ++i) {
    size_t entry = bitmap_table + 16 + 8 * i, language = languages + 24 * i, data_entry = data_entries + 16 * i;
    put(entry, bitmaps[i].first), put(entry + 4, uint32_t(0x80000000 | language));
    section[language + 14] = 1;
    put(language + 16, 0x409), put(language + 20, uint32_t(data_entry));
    put(data_entry, uint32_t(ResourceModule::kAddress + section.size())), put(data_entry + 4, uint32_t(bitmaps[i].second.size()));
    section.insert(section.end(), bitmaps[i].second.begin(), bitmaps[i].second.end());
    section.resize((section.size() + 3) & ~size_t(3));
    m.bitmap_entries.push_back(ResourceModule::kSection + entry);
    m.language_tables.push_back(ResourceModule::kSection + language);
    m.data_entries.push_back(ResourceModule::kSection + data_entry);
  }
  m.bitmap_table = ResourceModule::kSection + bitmap_table;
  b.insert(b.end(), section.begin(), section.end());
  size_t header = kSectionTable + 40;
  put32(b, kSectionTable + 12, 0x1000);  // the first section's address
  put32(b, header + 8, uint32_t(section.size()));
  put32(b, header + 12, ResourceModule::kAddress);
  put32(b, header + 16, uint32_t(section.size()));
  put32(b, header + 20, ResourceModule::kSection);
  put32(b, kPe + 24 + 92, 16);  // data directories
  put32(b, kPe + 24 + 96 + 2 * 8, ResourceModule::kAddress);
  put32(b, kPe + 24 + 96 + 2 * 8 + 4, uint32_t(section.size()));
  return m;
}

// An 8-bit bitmap resource (no file header) of the colours given top-down,
// 0x00RRGGBB each, at most 256 of them different: each takes the next
// entry of its colour table.
inline std::vector<uint8_t> bitmap_resource(int32_t w, int32_t h, const std::vector<uint32_t>& top_down) {
  std::vector<uint8_t> b(40 + 1024);
  const size_t stride = (size_t(w) + 3) & ~size_t(3);
  put32(b, 0, 40), put32(b, 4, uint32_t(w)), put32(b, 8, uint32_t(h));
  b[12] = 1, b[14] = 8;
  std::vector<uint32_t> table;
  std::vector<uint8_t> rows(stride * size_t(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint32_t c = top_down[size_t(y) * size_t(w) + size_t(x)];
      size_t index = 0;
      while (index < table.size() && table[index] != c) ++index;
      if (index == table.size()) table.push_back(c);
      rows[(size_t(h) - 1 - size_t(y)) * stride + size_t(x)] = uint8_t(index);
    }
  for (size_t i = 0; i < table.size(); ++i) put32(b, 40 + 4 * i, table[i]);  // blue, green, red, 0
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}
