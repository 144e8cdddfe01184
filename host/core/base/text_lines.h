// Text files as users write them: catalogue, panel, scenario and settings
// files. Notepad starts a UTF-8 file with a byte order mark, which is no
// part of the text; lines end in LF or CRLF, and the CR of a CRLF is no
// part of its line.
#pragma once
#include <string>
#include <string_view>

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The file's bytes as they are. Throws HostError "<path>: cannot open the
// <kind>" ("catalogue file", "scenario"), and for a UTF-16 file.
std::string read_text_file(const std::string& path, const std::string& kind);

// The lines of a text, after its byte order mark, numbered from 1. A text
// that ends in a line end has no empty line after it.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  // The next line, without its LF or CRLF; false after the last.
  bool next(std::string_view& line);
  // The number of the line next() gave last.
  int number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_;
  int number_ = 0;
};
