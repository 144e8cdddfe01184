#include "base/entry_keys.h"

#include "base/host_error.h"

EntryKeys::EntryKeys(const std::string& where, const std::vector<EntryWord>& words, size_t first,
                     std::initializer_list<const char*> known) {
  for (size_t i = first; i < words.size(); ++i) {
    const EntryWord& w = words[i];
    auto eq = w.text.find('=');
    std::string key = eq == std::string::npos ? "" : w.text.substr(0, eq);
    bool is_known = false;
    for (const char* k : known) is_known = is_known || key == k;
    if (!is_known) throw HostError(where + ": unknown word \"" + w.text + "\"");
    for (const auto& [k, v] : values_)
      if (k == key) throw HostError(where + ": " + (key + "= is given twice"));
    values_.push_back({key, w.text.substr(eq + 1)});
  }
}

const std::string* EntryKeys::find(const std::string& key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return &v;
  return nullptr;
}
