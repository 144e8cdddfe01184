#include "cmake_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CMakeText, QuotesEachValueSoThatItStaysOneItem) {
  struct Case {
    std::vector<std::string> values;
    const char* text;
  } cases[] = {
      {{}, "set(v)\n"},
      {{"/p/my gauges/nav.gau", "b"}, "set(v \"/p/my gauges/nav.gau\" \"b\")\n"},
      {{"a;b"}, "set(v \"a\\;b\")\n"},
      {{"C:\\x", "$ENV{HOME}", "say \"hi\""}, "set(v \"C:\\\\x\" \"\\$ENV{HOME}\" \"say \\\"hi\\\"\")\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(cmake_set("v", c.values), c.text);
}

}  // namespace
