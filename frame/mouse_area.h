// MouseArea: one entry of a gauge's mouse list, a plain array read in order.
// Regions open a level, end-of-region entries close the innermost one, event
// areas stand inside the innermost open region, and end-of-list comes last.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi.h"
#include "callbacks.h"

GAUGE_RECORDS_BEGIN

enum : uint32_t {
  kMouseEndOfList = 0,
  kMouseRegion = 1,
  kMouseEventArea = 2,
  kMouseEndOfRegion = 3,
};

//   0 kind   4 x   8 y   12 width   16 height   20 cursor   24 help_id
//  28 mouse_flags   32 event_id   36 handler   40 reserved
struct MouseArea {
  uint32_t kind;
  int32_t x;       // face pixels
  int32_t y;       // face pixels
  int32_t width;   // 0 with height 0 on the outermost region: the whole gauge
  int32_t height;
  int32_t cursor;  // -1 for none
  uint32_t help_id;
  uint32_t mouse_flags;
  uint32_t event_id;  // sent by the host for an event area
  MouseHandler handler;
  uint32_t reserved_40;
};

GAUGE_RECORDS_END

// A cursor and a help id of none.
inline constexpr int32_t kNoCursor = -1;
inline constexpr uint32_t kNoHelpId = 0;

// The entries that close a region and the list carry nothing but "no cursor".
inline constexpr MouseArea kMouseEndOfRegionEntry{.kind = kMouseEndOfRegion, .cursor = kNoCursor};
inline constexpr MouseArea kMouseEndOfListEntry{.kind = kMouseEndOfList, .cursor = kNoCursor};

static_assert(sizeof(MouseArea) == 44);
static_assert(offsetof(MouseArea, kind) == 0);
static_assert(offsetof(MouseArea, x) == 4);
static_assert(offsetof(MouseArea, y) == 8);
static_assert(offsetof(MouseArea, width) == 12);
static_assert(offsetof(MouseArea, height) == 16);
static_assert(offsetof(MouseArea, cursor) == 20);
static_assert(offsetof(MouseArea, help_id) == 24);
static_assert(offsetof(MouseArea, mouse_flags) == 28);
static_assert(offsetof(MouseArea, event_id) == 32);
static_assert(offsetof(MouseArea, handler) == 36);
static_assert(offsetof(MouseArea, reserved_40) == 40);
