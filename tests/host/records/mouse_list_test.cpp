/*
 * Checks how a flat mouse list becomes a tree of nested areas and how a point is looked up in it.
 * Each test builds a list of regions, event areas and end entries, and parse lays a module image
 * over that memory. Good lists are then asked which area holds a point and which cursor and help
 * id apply there; bad lists must throw a HostError. The tree's nodes point back into the list, so
 * the list has to outlive the tree.
 */
#include "base/number_text.h"
#include "records/mouse_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "records/record_graph.h"

namespace {

MouseArea region(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor = -1, uint32_t help = 0) {
  return {.kind = kMouseRegion, .x = x, .y = y, .width = w, .height = h, .cursor = cursor, .help_id = help};
}
// Sets a cursor but no help id, so any help found over an event area must come from a region
// around it.
MouseArea event_area(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t event) {
  return {.kind = kMouseEventArea, .x = x, .y = y, .width = w, .height = h, .cursor = 5, .event_id = event};
}
constexpr MouseArea end_region = kMouseEndOfRegionEntry;
constexpr MouseArea end_list = kMouseEndOfListEntry;

// The list is the image; its first `declared` entries (all by default) are
// its one data section, the rest the zero fill past the section's size.
MouseTree parse(const std::vector<MouseArea>& list, size_t declared = SIZE_MAX) {
  auto begin = reinterpret_cast<uintptr_t>(list.data());
  // The image spans the whole vector, while the section may stop earlier. min cuts the default
  // SIZE_MAX down to the list's length before the multiplication, which would otherwise overflow.
  ModuleImage image(begin, list.size() * sizeof(MouseArea),
                    {{begin, begin + std::min(declared, list.size()) * sizeof(MouseArea), false}});
  return parse_mouse_list(image, list.data(), 100, 80);
}

}  // namespace

TEST(MouseList, OutermostRegionOfNoSizeSpansTheFace) {
  std::vector<MouseArea> list = {region(0, 0, 0, 0, -1, 0xA031), end_region, end_list};
  MouseTree tree = parse(list);
  ASSERT_EQ(tree.nodes.size(), 1u);
  EXPECT_EQ(tree.nodes[0].width, 100);
  EXPECT_EQ(tree.nodes[0].height, 80);
  // The count includes the two end entries, which get no nodes of their own.
  EXPECT_EQ(tree.entry_count, 3u);
  // Spans are half open: a face of 100 x 80 has its last point at (99, 79).
  EXPECT_EQ(pointer_info_at(tree, 99, 79).help_id, 0xA031u);
  EXPECT_FALSE(innermost_at(tree, 100, 10)) << "x 100 lies just past the face";
}

TEST(MouseList, FindsTheInnermostEntryHoldingAPoint) {
  std::vector<MouseArea> list = {
      region(0, 0, 0, 0, -1, 0xA031),
      region(10, 10, 20, 20, 2, 0x11),  // 1
      event_area(12, 12, 4, 4, 0x10188),  // 2
      end_region,
      region(30, 10, 20, 20, 1),  // 4, a sibling adjoining at x 30
      end_region,
      event_area(60, 60, 10, 10, 0x10187),  // 6
      end_region,
      end_list,
  };
  MouseTree tree = parse(list);
  // The edge between the siblings is at x 30: (29, 15) is still in entry 1, which covers x 10 to
  // 29, and (30, 15) is in entry 4. That entry has no help id, so 0xA031 comes from the outermost
  // region. At (13, 13) the cursor 5 is the event area's own, but help 0x11 is that of entry 1.
  struct Case {
    int32_t x, y;
    const MouseArea* expected;  // null: nothing holds the point
    int32_t cursor;
    uint32_t help;
  } cases[] = {
      {13, 13, &list[2], 5, 0x11},   {20, 20, &list[1], 2, 0x11}, {29, 15, &list[1], 2, 0x11},
      {30, 15, &list[4], 1, 0xA031}, {65, 65, &list[6], 5, 0xA031}, {90, 5, &list[0], -1, 0xA031},
      {100, 5, nullptr, -1, 0},
  };
  for (const Case& c : cases) {
    auto hit = innermost_at(tree, c.x, c.y);
    // Compared by the address of the list entry, since node numbers differ from list positions
    // once an end entry has been passed.
    const MouseArea* got = hit ? tree.nodes[*hit].area : nullptr;
    EXPECT_EQ(got, c.expected) << "at (" << c.x << ", " << c.y << ")";
    PointerInfo info = pointer_info_at(tree, c.x, c.y);
    EXPECT_EQ(info.cursor, c.cursor) << "cursor at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(info.help_id, c.help) << "help at (" << c.x << ", " << c.y << ")";
  }
}

TEST(MouseList, RejectsMalformedLists) {
  // Each list breaks one rule and is otherwise closed properly, so that no other error can come
  // first. message is a part of the expected text.
  struct Case {
    const char* name;
    std::vector<MouseArea> list;
    const char* message;
  } cases[] = {
      {"no end of list", {region(0, 0, 0, 0), end_region}, "without an end of list"},
      {"region left open", {region(0, 0, 0, 0), end_list}, "still open"},
      {"end without region", {end_region, end_list}, "no region is open"},
      {"area outside regions", {event_area(0, 0, 1, 1, 1), end_list}, "outside every region"},
      {"empty list", {end_list}, "holds no region"},
      {"unknown kind", {region(0, 0, 0, 0), MouseArea{.kind = 7}, end_region, end_list}, "has kind 7"},
      {"negative size", {region(0, 0, 0, 0), region(1, 1, -3, 2), end_region, end_region, end_list}, "negative size"},
      {"handler outside code",
       {region(0, 0, 0, 0), MouseArea{.kind = kMouseRegion, .handler = reinterpret_cast<MouseHandler>(0x40)},
        end_region, end_region, end_list},
       "does not lie in an executable section"},
  };
  for (const Case& c : cases) {
    try {
      parse(c.list);
      ADD_FAILURE() << c.name << ": expected a HostError with \"" << c.message << "\", got none";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.name << ": expected \"" << c.message << "\", got \"" << e.what() << "\"";
    }
  }
}

// An end of list that lies only past the section's declared size ends
// nothing: the list runs past its section.
TEST(MouseList, RefusesAnEndOfListInTheZeroFillPastItsSection) {
  std::vector<MouseArea> list = {region(0, 0, 0, 0), end_region, end_list};
  // The same three entries are accepted when the section holds them all. With 2 declared, the end
  // of list is still in memory and inside the image, but must not be used.
  EXPECT_EQ(parse(list, 3).entry_count, 3u);
  try {
    parse(list, 2);
    ADD_FAILURE() << "expected a HostError, got none";
  } catch (const HostError& e) {
    // The whole message is compared, including the address of the list, which differs from run to
    // run and so is built here.
    EXPECT_EQ(std::string(e.what()),
              "mouse list at " + hex(reinterpret_cast<uintptr_t>(list.data())) +
                  " runs past the end of its section without an end of list");
  }
}
