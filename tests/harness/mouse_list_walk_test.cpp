// expect_mouse_areas reads a list no further than the list goes: a list
// shorter than its table is reported, not read past.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "record_walk.h"

namespace {

constexpr MouseArea kWholeGauge{.kind = kMouseRegion, .cursor = kNoCursor};
constexpr MouseArea kButton{.kind = kMouseEventArea, .width = 10, .height = 10, .cursor = 5, .event_id = 0x11000};

const MouseAreaCase whole_list[] = {
    {"the whole gauge", kWholeGauge},
    {"a button", kButton},
    {"end of region", kMouseEndOfRegionEntry},
    {"end of list", kMouseEndOfListEntry},
};

// Globals, as a gauge's lists are: AddressSanitizer guards the bytes after each.
constinit MouseArea good_list[] = {kWholeGauge, kButton, kMouseEndOfRegionEntry, kMouseEndOfListEntry};
constinit MouseArea list_ending_early[] = {kWholeGauge, kMouseEndOfListEntry};
#if defined(__SANITIZE_ADDRESS__)
constinit MouseArea list_without_its_end[] = {kWholeGauge, kButton, kMouseEndOfRegionEntry};
#endif

TEST(ExpectMouseAreas, PassesTheListOfItsTable) { expect_mouse_areas(good_list, whole_list); }

TEST(ExpectMouseAreas, StopsAtAnEndOfListBeforeTheTableEnds) {
  EXPECT_NONFATAL_FAILURE(expect_mouse_areas(list_ending_early, whole_list),
                          "expected 4 entries, got a list that ends at entry 2");
}

TEST(ExpectMouseAreas, ReportsAListWithoutItsEndInsteadOfReadingPastIt) {
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_NONFATAL_FAILURE(expect_mouse_areas(list_without_its_end, whole_list),
                          "expected 4 entries, got a list of 3 without an end of list");
#else
  GTEST_SKIP() << "only AddressSanitizer tells where a global array ends";
#endif
}

}  // namespace
