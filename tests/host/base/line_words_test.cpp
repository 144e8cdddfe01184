#include "base/line_words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "base/text_lines.h"

namespace {

// "text" for a bare word, "\"text\"" for a quoted one, "KEY=\"value\"" for
// a quoted value, each followed by @COLUMN.
std::string shown(const std::vector<LineWord>& words) {
  std::string text;
  for (const LineWord& w : words) {
    std::string word = w.text;
    if (w.quotes == LineWord::Quotes::whole) word = "\"" + w.text + "\"";
    size_t value = w.text.find('=') + 1;
    if (w.quotes == LineWord::Quotes::value) word = w.text.substr(0, value) + "\"" + w.text.substr(value) + "\"";
    text += (text.empty() ? "" : " ") + word + "@" + std::to_string(w.column);
  }
  return text;
}

TEST(LineWords, SplitsAtBlanksAndStopsAtAComment) {
  struct Case {
    const char* line;
    const char* words;
  } cases[] = {
      {"", ""},
      {"   \t  ", ""},
      {"# only a comment", ""},
      {"set 0x2D 5", "set@1 0x2D@5 5@10"},
      {"\tgauge  nav\ta.gau ", "gauge@2 nav@9 a.gau@13"},
      {"tick\r3\r", "tick@1 3@6"},
      {"tick 3# three", "tick@1 3@6"},
      {"load \"my gauges/nav.gau\"", "load@1 \"my gauges/nav.gau\"@6"},
      {"expect-text 1 2 \"N # 5\"#", "expect-text@1 1@13 2@15 \"N # 5\"@17"},
      {"x unit=\"feet per s\" meaning=\"\"", "x@1 unit=\"feet per s\"@3 meaning=\"\"@21"},
      {"\"\"", "\"\"@1"},
      {"C:\\Panels\\nav.gau caf\xC3\xA9", "C:\\Panels\\nav.gau@1 caf\xC3\xA9@19"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(line_words(c.line, "f:1")), c.words) << c.line;
}

// Each refusal names the column, and shows a control character by its
// number alone.
TEST(LineWords, RefusesNamingTheColumn) {
  struct Case {
    std::string line;
    const char* message;
  } cases[] = {
      {"a\x01", "f:1: column 2 holds the control character 0x1; tab and CR may stand only between words"},
      {std::string("a\0b", 3), "f:1: column 2 holds the control character 0x0; tab and CR may stand only between words"},
      {"\"x\rt\"", "f:1: column 3 holds the control character 0xD; tab and CR may stand only between words"},
      {"k=\"a\tb\"", "f:1: column 5 holds the control character 0x9; tab and CR may stand only between words"},
      {"a # \x7F", "f:1: column 5 holds the control character 0x7F; tab and CR may stand only between words"},
      {"load \"my gauges", "f:1: column 6 opens a quote that is not closed"},
      {"k=\"v", "f:1: column 3 opens a quote that is not closed"},
      {"\"a\"b", "f:1: column 4 follows a closing quote, which must end its word"},
      {"k=\"a\"=", "f:1: column 6 follows a closing quote, which must end its word"},
      {"ab\"c\"", "f:1: column 3 holds a quote, which may open only a word, or a value right after KEY="},
      {"k=v\"c\"", "f:1: column 4 holds a quote, which may open only a word, or a value right after KEY="},
  };
  for (const Case& c : cases) {
    try {
      line_words(c.line, "f:1");
      ADD_FAILURE() << "expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// A byte order mark starts no line; LF and CRLF end one; a last line may
// go without its end.
TEST(TextLines, NumbersEachLineWithoutItsEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\xEF\xBB\xBF", {}},
      {"a\nb", {"a", "b"}},
      {"\xEF\xBB\xBF" "a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\r\rb\n", {"a\r\rb"}},
      {"\n\n", {"", ""}},
      {"x\xEF\xBB\xBF\n", {"x\xEF\xBB\xBF"}},
  };
  for (const Case& c : cases) {
    TextLines lines(c.text);
    std::vector<std::string> got;
    for (std::string_view line; lines.next(line);) {
      got.emplace_back(line);
      EXPECT_EQ(lines.number(), int(got.size()));
    }
    EXPECT_EQ(got, c.lines) << c.text;
  }
}

// A file saved as Notepad's "Unicode" (UTF-16, either byte order) is
// refused by name; one saved as UTF-8 is read with its byte order mark.
TEST(ReadTextFile, RefusesUtf16AndReadsUtf8) {
  struct Case {
    std::string bytes, error;
  } cases[] = {
      {std::string("\xFF\xFE" "p\0a\0", 6), ": is UTF-16 text (Notepad's \"Unicode\"); save the panel file as UTF-8"},
      {std::string("\xFE\xFF\0p\0a", 6), ": is UTF-16 text (Notepad's \"Unicode\"); save the panel file as UTF-8"},
      {"\xEF\xBB\xBFpanel 10 10\r\n", ""},
  };
  const std::string path = testing::TempDir() + "read_text_file_test.panel";
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary) << c.bytes;
    try {
      EXPECT_EQ(read_text_file(path, "panel file"), c.bytes);
      EXPECT_EQ(c.error, "") << "read, though it should be refused";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), path + c.error);
    }
  }
  std::remove(path.c_str());
}

}  // namespace
