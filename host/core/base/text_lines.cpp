#include "base/text_lines.h"

#include <fstream>
#include <sstream>

#include "base/host_error.h"

std::string read_text_file(const std::string& path, const std::string& kind) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot open the " + kind);
  std::stringstream text;
  text << in.rdbuf();
  // Notepad's "Unicode" is UTF-16, two bytes a character: read as bytes, its
  // first line would be refused for the NUL beside its first letter.
  if (text.view().starts_with("\xFF\xFE") || text.view().starts_with("\xFE\xFF"))
    throw HostError(path + ": is UTF-16 text (Notepad's \"Unicode\"); save the " + kind + " as UTF-8");
  return text.str();
}

TextLines::TextLines(std::string_view text)
    : text_(text), at_(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

bool TextLines::next(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  size_t end = text_.find('\n', at_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(at_, end - at_);
  if (line.ends_with('\r')) line.remove_suffix(1);
  at_ = end + 1;
  ++number_;
  return true;
}
