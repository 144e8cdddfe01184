#include "catalogue_copy.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "base/line_words.h"
#include "base/text_lines.h"
#include "model/catalogue_file.h"

namespace {

using Rename = CatalogueRenames::Rename;

bool is_word_byte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

class Renamer {
 public:
  explicit Renamer(const CatalogueRenames& renames) : names_(renames.words), prefixes_(renames.prefixes) {
    for (const Rename& r : renames.words) {
      words_.push_back(r);
      if (capitalised(r.from) != r.from) words_.push_back({capitalised(r.from), capitalised(r.to)});
    }
  }

  std::string name(const std::string& name) const {
    for (const Rename& r : names_)
      if (name == r.from) return r.to;
    const Rename* longest = nullptr;
    for (const Rename& r : prefixes_)
      if (!r.from.empty() && name.starts_with(r.from) && (!longest || r.from.size() > longest->from.size()))
        longest = &r;
    return longest ? longest->to + name.substr(longest->from.size()) : name;
  }

  // Left to right: at each start of a word, the longest rename that
  // matches there, and on after what it replaced.
  std::string text(std::string_view text) const {
    std::string out;
    for (size_t at = 0; at < text.size();) {
      const Rename* longest = nullptr;
      if (at == 0 || !is_word_byte(text[at - 1])) {
        for (const Rename& r : words_) {
          size_t end = at + r.from.size();
          if (matches(text, at, r, longest) && (end == text.size() || !is_word_byte(text[end]))) longest = &r;
        }
        for (const Rename& r : prefixes_)
          if (matches(text, at, r, longest)) longest = &r;
      }
      if (longest) {
        out += longest->to;
        at += longest->from.size();
      } else {
        out += text[at++];
      }
    }
    return out;
  }

 private:
  static bool matches(std::string_view text, size_t at, const Rename& r, const Rename* longest) {
    return !r.from.empty() && text.substr(at).starts_with(r.from) &&
           (!longest || r.from.size() > longest->from.size());
  }

  std::vector<Rename> names_, words_, prefixes_;
};

// A word's bytes in its line, its quotes included.
size_t written_length(const LineWord& word) { return word.text.size() + (word.quoted() ? 2 : 0); }

std::string copy_line(std::string_view line, const std::string& where, const Renamer& renamer,
                      const CatalogueRenames& renames) {
  std::vector<LineWord> words = line_words(line, where);
  std::string out;
  size_t copied = 0;
  auto replace = [&](const LineWord& word, const std::string& with) {
    size_t start = word.column - 1;
    out.append(line.substr(copied, start - copied));
    out += with;
    copied = start + written_length(word);
  };
  if (words.size() > 2 && !words[0].quoted() && (words[0].text == "variable" || words[0].text == "event")) {
    replace(words[2], renamer.name(words[2].text));
    for (size_t i = 3; i < words.size() && renames.meaning; ++i)
      if (words[i].quotes != LineWord::Quotes::whole && words[i].text.starts_with("meaning="))
        replace(words[i], "meaning=\"" + *renames.meaning + "\"");
  }
  // Only blanks stand between the last word and its comment.
  size_t after_words = words.empty() ? 0 : words.back().column - 1 + written_length(words.back());
  size_t comment = std::min(line.find('#', after_words), line.size());
  out.append(line.substr(copied, comment - copied));
  return out + renamer.text(line.substr(comment));
}

}  // namespace

std::string copy_catalogue(const std::string& text, const std::string& file, const std::string& copy,
                           const CatalogueRenames& renames) {
  parse_catalogue(text, file);
  Renamer renamer(renames);
  std::string out;
  size_t copied = 0;  // bytes of `text` passed: its byte order mark and line ends stay
  TextLines lines(text);
  for (std::string_view line; lines.next(line);) {
    auto start = static_cast<size_t>(line.data() - text.data());
    out.append(text, copied, start - copied);
    out += copy_line(line, file + ":" + std::to_string(lines.number()), renamer, renames);
    copied = start + line.size();
  }
  out.append(text, copied);
  parse_catalogue(out, copy);
  return out;
}
