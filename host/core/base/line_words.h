// The words of one line of a file gaugehost reads (catalogue, panel,
// scenario and settings files), the same in each:
//   - words stand between spaces, tabs and CRs; `#` outside quotes starts a
//     comment that runs to the line's end;
//   - a word may stand in double quotes, and so may a value right after
//     `KEY=`: it then holds spaces and `#` too. Nothing may touch the
//     closing quote but a blank, a `#` or the line's end. A quote cannot
//     stand inside quotes and has no escape: no file name holds one;
//   - no control character but tab, and a CR as a blank: none inside a
//     word, quoted or not, nor in a comment.
// Bytes from 0x80 are text (a UTF-8 name of a folder).
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct LineWord {
  enum class Quotes {
    none,   // a bare word
    whole,  // "my gauges/nav.gau"
    value,  // KEY="..." : the value stood in quotes
  };
  std::string text;  // quotes taken off
  Quotes quotes;
  size_t column;  // of its first byte, from 1

  bool quoted() const { return quotes != Quotes::none; }
};

// Throws HostError "<where>: column N ..." for a control character, a
// quote that opens neither a word nor a value, a quote not closed, or a
// closing quote that does not end its word.
std::vector<LineWord> line_words(std::string_view line, const std::string& where);

// Letters, digits and `_`, starting with a letter: a name in these files.
bool is_entry_name(const std::string& word);
