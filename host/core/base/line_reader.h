// One line of an entry file (catalogue and panel files) as its reader takes
// it: the line's words (line_words.h), where it stands for messages, and
// the checks their entries share. Every refusal is "<where>: why".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_words.h"
#include "base/number_text.h"

class LineReader {
 public:
  // `where` is "FILE:LINE".
  LineReader(std::string where, std::string_view line);

  const std::string& where() const { return where_; }
  const std::vector<LineWord>& words() const { return words_; }
  [[noreturn]] void refuse(const std::string& why) const;

  // Word i, which must be given, bare and before any KEY=VALUE; `what`
  // names it ("WIDTH").
  const std::string& fixed(size_t i, const char* what) const;
  // Word i as a path: bare, or quoted to hold spaces.
  const std::string& path(size_t i, const char* what) const;

  double number(const std::string& word, const std::string& what) const;
  double number_in(const std::string& word, const std::string& what, const NumberRange& range) const;
  // "X,Y" or "R,G,B": `count` numbers in `range`, separated by commas.
  std::vector<double> numbers_in(const std::string& word, const std::string& what, size_t count,
                                 const NumberRange& range) const;
  // A name (is_entry_name) or a refusal naming `what`.
  const std::string& name(const std::string& word, const std::string& what) const;

 private:
  const std::string& given(size_t i, const char* what) const;

  std::string where_;
  std::vector<LineWord> words_;
};
