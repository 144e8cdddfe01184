// The KEY=VALUE words after an entry's fixed words (entry_words.h): each
// known key at most once, nothing else.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/entry_words.h"

class EntryKeys {
 public:
  // Throws HostError "<where>: unknown word ..." or "...: KEY= is given twice".
  EntryKeys(const std::string& where, const std::vector<EntryWord>& words, size_t first,
            std::initializer_list<const char*> known);
  // The value, quotes taken off, or null when the key is not given.
  const std::string* find(const std::string& key) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};
