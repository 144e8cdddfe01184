// Where the generator finds each line of a gauge's art table, for its
// messages: the line each entry of `bitmaps[]` opens on, past comments,
// literals holding braces, entries over several lines and CRLF ends.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "art_table_lines.h"

namespace {

struct Case {
  const char* name;
  std::string_view source;
  std::vector<int> lines;
};

const Case kCases[] = {
    {"one entry a line", "// art\nconstexpr BitmapArt bitmaps[] = {\n    {.resource = 1},\n    {.resource = 2},\n};\n", {3, 4}},
    {"an entry over two lines",
     "constexpr BitmapArt bitmaps[] = {\n    {.resource = 1,\n     .draw = f},\n    {.resource = 2}};\n",
     {2, 4}},
    {"nested braces stay in their entry", "constexpr BitmapArt bitmaps[] = {\n  {.box = {1, 2}}, {.box = {3, 4}},\n};\n",
     {2, 2}},
    {"braces in comments and literals",
     "// { not here\n/* {\n } */ constexpr BitmapArt bitmaps[] = {\n  // {\n  {.painted = \"{a}.png\"},  /* } */\n"
     "  {.c = '{'},\n};\n",
     {5, 6}},
    {"CRLF ends", "constexpr BitmapArt bitmaps[] = {\r\n  {.resource = 1},\r\n\r\n  {.resource = 2},\r\n};\r\n", {2, 4}},
    {"another array's name holding the word", "int my_bitmaps[] = {\n {1},\n};\nBitmapArt bitmaps[] = {\n {2},\n};\n", {5}},
    {"the name used before the table", "// bitmaps[] below\nuse(bitmaps[]);\nBitmapArt bitmaps[] = {\n {2},\n};\n", {4}},
    {"no table", "int x = 1;\n", {}},
    {"a table cut short", "BitmapArt bitmaps[] = {\n {1},\n", {}},
};

TEST(ArtTableLines, TheLineEachEntryOpensOn) {
  for (const Case& c : kCases) EXPECT_EQ(art::art_table_lines(c.source), c.lines) << c.name;
}

}  // namespace
