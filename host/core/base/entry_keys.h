// The KEY=VALUE words after an entry's fixed words (line_reader.h): each
// known key at most once, nothing else.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/line_reader.h"

class EntryKeys {
 public:
  // The words from `first` on. Throws HostError "<where>: unknown word
  // ..." (a quoted word too) or "...: KEY= is given twice".
  EntryKeys(const LineReader& line, size_t first, std::initializer_list<const char*> known);
  // The value, quotes taken off, or null when the key is not given.
  const std::string* find(const std::string& key) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};
