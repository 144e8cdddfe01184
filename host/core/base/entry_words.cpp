#include "base/entry_words.h"

#include <cctype>

#include "base/host_error.h"
#include "base/number_text.h"

std::vector<EntryWord> entry_words(const std::string& line, const std::string& where) {
  auto refuse = [&](const std::string& why) { throw HostError(where + ": " + why); };
  auto refuse_control = [&](unsigned char ch) {
    if (ch < 0x20 || ch == 0x7F) refuse("a control character (" + hex(ch) + ") where text belongs");
  };
  std::vector<EntryWord> words;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '#') break;
    EntryWord word{"", false};
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#') {
      refuse_control(static_cast<unsigned char>(line[i]));
      if (line[i] == '"') {
        if (word.text.empty() || word.text.back() != '=' || word.quoted)
          refuse("a quote may open only a value, right after KEY=");
        size_t close = line.find('"', i + 1);
        if (close == std::string::npos) refuse("a quote is not closed");
        for (size_t k = i + 1; k < close; ++k) refuse_control(static_cast<unsigned char>(line[k]));
        word.text.append(line, i + 1, close - i - 1);
        word.quoted = true;
        i = close + 1;
        if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#')
          refuse("a closing quote must end its word");
        break;
      }
      word.text += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

bool is_entry_name(const std::string& word) {
  bool good = !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
  for (char c : word) good = good && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  return good;
}
