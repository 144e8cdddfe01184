// Where each line of a gauge's art table stands in its art source, for
// messages that name it: the 1-based line on which each entry of the
// `bitmaps` table opens, in the table's order. The table is the array
// initialiser after the first `bitmaps[] =` of the source, each entry a
// braced initialiser at its top level; comments, string and character
// literals are skipped, LF and CRLF ends both count one line.
#pragma once
#include <string_view>
#include <vector>

namespace art {

// Empty when the source has no such table.
std::vector<int> art_table_lines(std::string_view source);

}  // namespace art
