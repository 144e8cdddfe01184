#include "base/line_words.h"

#include <cctype>

#include "base/host_error.h"
#include "base/number_text.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// Reads the words of one line, left to right.
class WordScanner {
 public:
  WordScanner(std::string_view line, const std::string& where) : line_(line), where_(where) {}

  std::vector<LineWord> words() {
    std::vector<LineWord> words;
    while (at_ < line_.size()) {
      char c = line_[at_];
      if (c == '#') {
        for (; at_ < line_.size(); ++at_)
          if (!is_blank(line_[at_])) refuse_control(at_);
        break;
      }
      if (is_blank(c)) {
        ++at_;
        continue;
      }
      refuse_control(at_);
      words.push_back(word());
    }
    return words;
  }

 private:
  [[noreturn]] void refuse(size_t at, const std::string& why) const {
    throw HostError(where_ + ": column " + std::to_string(at + 1) + " " + why);
  }

  // The byte is never echoed: a message stays one printable line.
  void refuse_control(size_t at) const {
    auto byte = static_cast<unsigned char>(line_[at]);
    if (is_control(byte))
      refuse(at, "holds the control character " + hex(byte) + "; tab and CR may stand only between words");
  }

  LineWord word() {
    LineWord word{"", LineWord::Quotes::none, at_ + 1};
    if (line_[at_] == '"') {
      word.quotes = LineWord::Quotes::whole;
      word.text = quoted();
      return word;
    }
    while (at_ < line_.size() && !is_blank(line_[at_]) && line_[at_] != '#') {
      refuse_control(at_);
      if (line_[at_] == '"') {
        if (word.text.empty() || word.text.back() != '=' || word.quoted())
          refuse(at_, "holds a quote, which may open only a word, or a value right after KEY=");
        word.quotes = LineWord::Quotes::value;
        word.text += quoted();
        return word;
      }
      word.text += line_[at_++];
    }
    return word;
  }

  // From an opening quote at at_ to its closing one; leaves at_ after it.
  std::string quoted() {
    size_t open = at_, close = line_.find('"', open + 1);
    if (close == std::string_view::npos) refuse(open, "opens a quote that is not closed");
    for (size_t k = open + 1; k < close; ++k) refuse_control(k);
    at_ = close + 1;
    if (at_ < line_.size() && !is_blank(line_[at_]) && line_[at_] != '#')
      refuse(at_, "follows a closing quote, which must end its word");
    return std::string(line_.substr(open + 1, close - open - 1));
  }

  std::string_view line_;
  const std::string& where_;
  size_t at_ = 0;
};

}  // namespace

std::vector<LineWord> line_words(std::string_view line, const std::string& where) {
  return WordScanner(line, where).words();
}

bool is_entry_name(const std::string& word) {
  bool good = !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
  for (char c : word) good = good && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
  return good;
}
