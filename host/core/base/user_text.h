// Text files as users write them: catalogue, scenario and settings files.
// Notepad starts a UTF-8 file with a byte order mark, which is no part of
// the text; each reader starts after it. Lines end in LF or CRLF: the
// readers take a CR as a blank.
#pragma once
#include <cstddef>
#include <string_view>

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the text proper starts: after a byte order mark, if it has one.
inline size_t text_start(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}
