#include "base/entry_keys.h"

EntryKeys::EntryKeys(const LineReader& line, size_t first, std::initializer_list<const char*> known) {
  const std::vector<LineWord>& words = line.words();
  for (size_t i = first; i < words.size(); ++i) {
    const LineWord& w = words[i];
    auto eq = w.text.find('=');
    bool is_known = false;
    std::string key = eq == std::string::npos || w.quotes == LineWord::Quotes::whole ? "" : w.text.substr(0, eq);
    for (const char* k : known) is_known = is_known || key == k;
    if (!is_known) line.refuse("unknown word \"" + w.text + "\"");
    for (const auto& [k, v] : values_)
      if (k == key) line.refuse(key + "= is given twice");
    values_.push_back({key, w.text.substr(eq + 1)});
  }
}

const std::string* EntryKeys::find(const std::string& key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return &v;
  return nullptr;
}
