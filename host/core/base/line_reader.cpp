#include "base/line_reader.h"

#include "base/host_error.h"

LineReader::LineReader(std::string where, std::string_view line)
    : where_(std::move(where)), words_(line_words(line, where_)) {}

void LineReader::refuse(const std::string& why) const { throw HostError(where_ + ": " + why); }

const std::string& LineReader::given(size_t i, const char* what) const {
  if (i >= words_.size()) refuse(words_[0].text + " needs its " + what);
  if (words_[i].quotes != LineWord::Quotes::whole && words_[i].text.find('=') != std::string::npos)
    refuse(words_[0].text + " needs its " + what + " before any KEY=VALUE");
  return words_[i].text;
}

const std::string& LineReader::fixed(size_t i, const char* what) const {
  const std::string& word = given(i, what);
  if (words_[i].quoted()) refuse(words_[0].text + " " + what + " stands in no quotes");
  return word;
}

const std::string& LineReader::path(size_t i, const char* what) const {
  const std::string& word = given(i, what);
  if (word.empty()) refuse(words_[0].text + " " + what + " is an empty path");
  return word;
}

double LineReader::number(const std::string& word, const std::string& what) const {
  return parse_number(word, where_ + ": " + what);
}

double LineReader::number_in(const std::string& word, const std::string& what, const NumberRange& range) const {
  double v = number(word, what);
  require_in_range(v, range, where_ + ": " + what, word);
  return v;
}

std::vector<double> LineReader::numbers_in(const std::string& word, const std::string& what, size_t count,
                                           const NumberRange& range) const {
  std::vector<double> numbers;
  size_t begin = 0;
  for (;;) {
    size_t comma = word.find(',', begin);
    numbers.push_back(number_in(word.substr(begin, comma - begin), what, range));
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  if (numbers.size() != count)
    refuse(what + " takes " + std::to_string(count) + " numbers separated by commas, got \"" + word + "\"");
  return numbers;
}

const std::string& LineReader::name(const std::string& word, const std::string& what) const {
  if (!is_entry_name(word)) refuse(what + " must be letters, digits and _, starting with a letter, got \"" + word + "\"");
  return word;
}
