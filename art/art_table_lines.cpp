#include "art_table_lines.h"

#include <cctype>

namespace art {

std::vector<int> art_table_lines(std::string_view source) {
  std::vector<int> lines;
  int line = 1, depth = 0;
  bool in_table = false;
  // Where the table's initialiser opens: after "bitmaps[]", an "=".
  enum { looking, after_name, after_equals } stage = looking;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i) line += source[i] == '\n';
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] == '\\') ++i;
        else if (source[i] == '\n') ++line;  // an unclosed literal: keep counting
      }
      continue;
    }
    if (in_table) {
      if (c == '{' && ++depth == 2) lines.push_back(line);
      if (c == '}' && --depth == 0) return lines;
      continue;
    }
    const bool starts_a_name = i == 0 || !(std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_');
    if (stage == looking && starts_a_name && source.substr(i, 9) == "bitmaps[]") {
      stage = after_name;
      i += 8;
    } else if (stage == after_name && c == '=') {
      stage = after_equals;
    } else if (stage == after_equals && c == '{') {
      in_table = true;
      depth = 1;
    } else if (stage != looking && c != ' ' && c != '\t' && c != '\r' && !(stage == after_name && c == '=')) {
      stage = looking;  // "bitmaps[]" was not the table's name here
    }
  }
  return {};  // no table, or one cut short
}

}  // namespace art
