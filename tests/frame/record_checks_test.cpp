// What the build's checks of a gauge's lists and tables let through: the
// records of every shipped gauge build, so here only what a list or table
// says it means, which must compile and come back unchanged.
#include <gtest/gtest.h>

#include "dial_scale.h"
#include "record_lists.h"
#include "scale_table.h"

namespace {

constexpr FaceSize kFace = {200, 200};

// x 190 to 207 on a 200-pixel face, said to be meant.
constexpr auto kAreas = mouse_list(
    kFace,
    {{.kind = kMouseRegion, .cursor = kNoCursor},
     {.kind = kMouseEventArea, .x = 190, .y = 10, .width = 18, .height = 10, .cursor = 1, .event_id = 0x1007F},
     kMouseEndOfRegionEntry, kMouseEndOfListEntry},
    PastTheFace::meant);
static_assert(kAreas[1].x == 190 && kAreas[1].width == 18);

// Up, right, up again: a needle that swings back, said to be meant.
constexpr Dial kDial = {.pivot = {100, 100}, .radius = 80.0};
constexpr DialMark kMarks[] = {{0, 0}, {1, 90}, {2, 0.5}};
constexpr auto kSwing = dial_scale(kDial, kMarks, TurningBack::meant);
static_assert(kSwing[1].x == 180 && kSwing[1].y == 100);

// Values falling as the needle turns counter-clockwise run one way: no
// word needed.
constexpr auto kMirror = scale_table(DialPivot{100, 100}, std::array<ScalePoint, 3>{{{180, 100, 20.0}, {100, 20, 10.0}, {20, 100, 0.0}}});
static_assert(kMirror[2].value == 0.0);

}  // namespace

TEST(RecordChecks, WhatTheRecordsSayTheyMeanComesBackUnchanged) {
  EXPECT_EQ(kAreas[1].event_id, 0x1007Fu);
  EXPECT_EQ(kSwing[2].value, 2.0);
  EXPECT_EQ(kMirror[0].x, 180);
}
