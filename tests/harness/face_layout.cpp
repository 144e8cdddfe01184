#include "face_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "element_tree.h"
#include "host_values.h"
#include "icon_state_bitmap.h"

namespace {

struct Box {
  int32_t x, y, width, height;
};

::testing::AssertionResult on_face(const Box& box, PixelSize face) {
  if (box.x >= 0 && box.y >= 0 && box.width >= 0 && box.height >= 0 && box.x + box.width <= face.width &&
      box.y + box.height <= face.height)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "x " << box.x << " to " << box.x + box.width << ", y " << box.y << " to "
                                       << box.y + box.height << " does not lie inside the " << face.width << " x "
                                       << face.height << " face";
}

const char* kind_name(uint32_t kind) {
  switch (kind) {
    case kStaticElement: return "static";
    case kNeedleElement: return "needle";
    case kStringElement: return "string";
    case kSliderElement: return "slider";
    case kIconElement: return "icon";
    default: return "element";
  }
}

void expect_bitmap_on_face(const ElementHeader& e, uint32_t resource, PixelSize face, const BitmapSizes& bitmap_size) {
  const PixelSize size = bitmap_size(resource);
  if (size.width <= 0 || size.height <= 0) {
    ADD_FAILURE() << std::hex << "the module has no bitmap 0x" << resource;
    return;
  }
  EXPECT_TRUE(on_face({e.position.x - e.offset.x, e.position.y - e.offset.y, size.width, size.height}, face))
      << std::hex << "bitmap 0x" << resource << std::dec;
}

void expect_needle_on_face(const NeedleElement& needle, PixelSize face, const BitmapSizes& bitmap_size) {
  const ElementHeader& e = needle.header;
  EXPECT_TRUE(on_face({e.position.x, e.position.y, 0, 0}, face)) << "the pivot";
  for (uint32_t i = 0; i < needle.scale_count; ++i)
    EXPECT_TRUE(on_face({needle.scale_table[i].x, needle.scale_table[i].y, 0, 0}, face))
        << "scale point " << i << ", value " << needle.scale_table[i].value;
  const PixelSize size = bitmap_size(e.resource_id);
  ASSERT_GT(size.width, 0) << std::hex << "the module has no bitmap 0x" << e.resource_id;
  const PixelSize inside = {size.width - 1, size.height - 1};  // a point is a pixel of the bitmap
  EXPECT_TRUE(on_face({e.offset.x, e.offset.y, 0, 0}, inside)) << "the pivot in the needle's bitmap";
  EXPECT_TRUE(on_face({needle.reference_point.x, needle.reference_point.y, 0, 0}, inside))
      << "the reference point in the needle's bitmap";
}

}  // namespace

void expect_mouse_list_well_formed(const MouseArea* list, PixelSize face) {
  ASSERT_NE(list, nullptr) << "no mouse list";
  ASSERT_EQ(list[0].kind, kMouseRegion) << "the list opens with a region";
  int open = 0;
  for (int i = 0;; ++i) {
    ASSERT_LT(i, 1000) << "no end of the list within 1000 entries";
    const MouseArea& area = list[i];
    SCOPED_TRACE(::testing::Message() << "mouse area " << i << " (kind " << area.kind << ")");
    if (area.kind == kMouseEndOfList) {
      EXPECT_EQ(open, 0) << "the list ends with " << open << " region(s) open";
      return;
    }
    switch (area.kind) {
      case kMouseRegion: ++open; break;
      case kMouseEndOfRegion:
        ASSERT_GT(open, 0) << "an end of region with no region open";
        --open;
        continue;
      case kMouseEventArea: ASSERT_GT(open, 0) << "an event area outside every region"; break;
      default: ADD_FAILURE() << "an entry of no kind the host knows"; return;
    }
    const bool whole_gauge = area.kind == kMouseRegion && area.width == 0 && area.height == 0;
    if (face.width > 0 && !whole_gauge) {
      EXPECT_TRUE(on_face({area.x, area.y, area.width, area.height}, face));
    }
    if (area.kind == kMouseEventArea) {
      EXPECT_TRUE(area.width > 0 && area.height > 0) << "an event area covers pixels";
    }
  }
}

void expect_elements_on_face(const GaugeHeader& header, PixelSize face, const BitmapSizes& bitmap_size) {
  const auto elements = tree_elements(header);
  for (size_t i = 0; i < elements.size(); ++i) {
    const ElementHeader& e = *elements[i];
    SCOPED_TRACE(::testing::Message() << "element " << i << ", a " << kind_name(e.kind));
    switch (e.kind) {
      case kNeedleElement:
        expect_needle_on_face(reinterpret_cast<const NeedleElement&>(e), face, bitmap_size);
        break;
      case kStringElement: {
        const auto& text = reinterpret_cast<const StringElement&>(e);
        EXPECT_TRUE(on_face({e.position.x, e.position.y, text.width, text.height}, face)) << "the text box";
        break;
      }
      case kIconElement:
        for (uint32_t state = 0; state < reinterpret_cast<const IconElement&>(e).state_count; ++state)
          expect_bitmap_on_face(e, icon_state_bitmap(e.resource_id, state), face, bitmap_size);
        break;
      default:
        if (e.resource_id != kNoResource) expect_bitmap_on_face(e, e.resource_id, face, bitmap_size);
        break;
    }
  }
}

void expect_needle_on_dial(const NeedleElement& needle, const Dial& dial, std::span<const DialMark> marks) {
  EXPECT_EQ(needle.header.position.x, dial.pivot.x) << "the needle turns about the dial's pivot";
  EXPECT_EQ(needle.header.position.y, dial.pivot.y) << "the needle turns about the dial's pivot";
  ASSERT_EQ(needle.scale_count, marks.size()) << "a scale point for each mark of the dial";
  for (size_t i = 0; i < marks.size(); ++i) {
    const DialMark& mark = marks[i];
    const ScalePoint& point = needle.scale_table[i];
    SCOPED_TRACE(::testing::Message() << "mark " << i << ", value " << mark.value);
    EXPECT_EQ(point.value, mark.value);
    const double dx = point.x - dial.pivot.x, dy = point.y - dial.pivot.y;
    const double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;  // clockwise from up
    // The point is the mark rounded to a whole pixel.
    EXPECT_NEAR(std::remainder(degrees - mark.degrees, 360.0), 0.0, 0.6) << "the point's direction from the pivot";
    EXPECT_NEAR(std::hypot(dx, dy), dial.radius, 0.75) << "the point's distance from the pivot";
  }
}
