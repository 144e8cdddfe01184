#include "element_tree.h"

#include <gtest/gtest.h>

#include "host_values.h"
#include "record_walk.h"

namespace {

// The element goes in before its children, which gives parent-first order: a root with children A
// and B, where A has a child C, comes out as root 0, A 1, C 2, B 1.
void walk(const ElementHeader* element, int depth, std::vector<std::pair<const ElementHeader*, int>>& out) {
  out.emplace_back(element, depth);
  if (element->child_list == nullptr || out.size() > 1000) return;  // 1000: a looping list stops here
  for (int i = 0; element->child_list[i] != nullptr; ++i) walk(element->child_list[i], depth + 1, out);
}

std::vector<std::pair<const ElementHeader*, int>> walk_tree(const GaugeHeader& header) {
  std::vector<std::pair<const ElementHeader*, int>> found;
  // The walk starts from the first entry of the list, the root. A missing or empty list gives an
  // empty result, which expect_element_tree then reports case by case.
  if (header.element_list != nullptr && header.element_list[0] != nullptr) walk(header.element_list[0], 0, found);
  return found;
}

// Picks the one variable that stands for an element in the table: the first of a string's
// variables and the x axis of a slider. The cast relies on `kind` telling the true record type. A
// static, or a kind not listed, gives 0.
uint32_t variable_of(const ElementHeader& e) {
  switch (e.kind) {
    case kNeedleElement:
      return reinterpret_cast<const NeedleElement&>(e).variable.variable_id;
    case kStringElement:
      return reinterpret_cast<const StringElement&>(e).variables[0].variable_id;
    case kSliderElement:
      return reinterpret_cast<const SliderElement&>(e).x_axis.variable.variable_id;
    case kIconElement:
      return reinterpret_cast<const IconElement&>(e).variable.variable_id;
    default:
      return 0;
  }
}

// What any element of its kind must hold, whatever the gauge.
void expect_well_formed(const ElementHeader& e, const GaugeHeader& header) {
  EXPECT_EQ(e.owner, &header) << "owned by the gauge's header";
  const bool has_bitmap = e.resource_id != kNoResource;
  EXPECT_EQ(has_bitmap, e.kind != kStringElement) << "every element but a string names a bitmap";
  EXPECT_EQ((e.image_flags & kImageBitmap) == kImageBitmap, has_bitmap)
      << std::hex << "image flags 0x" << e.image_flags << ": the bitmap bits on exactly the elements with a bitmap";
  EXPECT_EQ(nonzero_bytes(e.reserved_16) + nonzero_bytes(e.reserved_36) + nonzero_bytes(e.reserved_52) +
                nonzero_bytes(e.reserved_56),
            "")
      << "reserved words of the header";
  switch (e.kind) {
    case kNeedleElement: {
      const auto& needle = reinterpret_cast<const NeedleElement&>(e);
      // A needle turns through its scale table, or by the angle its
      // callback gives where it has none.
      if (needle.scale_table == nullptr) {
        EXPECT_NE(needle.callback, nullptr) << "a needle with no scale table turns by its callback's angle";
        EXPECT_EQ(needle.scale_count, 0u) << "no scale table, no points";
        break;
      }
      ASSERT_GE(needle.scale_count, 2u) << "a scale needs two points at least";
      // A scale may run either way (a dial read counter-clockwise lists its
      // top value first), but one way only: the host finds a value's place
      // between two neighbours.
      const bool rising = needle.scale_table[0].value < needle.scale_table[1].value;
      for (uint32_t i = 0; i < needle.scale_count; ++i) {
        SCOPED_TRACE(::testing::Message() << "scale point " << i);
        EXPECT_EQ(bits_of(needle.scale_table[i].angle), 0u) << "the angle is the host's: 0.0 in the module";
        if (i == 0) continue;
        const double before = needle.scale_table[i - 1].value, value = needle.scale_table[i].value;
        EXPECT_TRUE(rising ? before < value : before > value)
            << "values " << (rising ? "rise" : "fall") << " from the first two on: " << before << " then " << value;
      }
      break;
    }
    case kStringElement: {
      const auto& text = reinterpret_cast<const StringElement&>(e);
      EXPECT_NE(text.callback, nullptr) << "a string's text is written by its callback";
      EXPECT_EQ(text.text_buffer, nullptr) << "the buffer is the host's";
      EXPECT_GT(text.char_count, 0u);
      EXPECT_GT(text.width, 0);
      EXPECT_GT(text.height, 0);
      EXPECT_EQ(text.font_face[sizeof text.font_face - 1], '\0') << "the font's name ends inside its field";
      break;
    }
    case kIconElement: {
      const auto& icon = reinterpret_cast<const IconElement&>(e);
      EXPECT_NE(icon.callback, nullptr) << "an icon's state is decided by its callback";
      EXPECT_GT(icon.state_count, 0u);
      break;
    }
    case kStaticElement:
      EXPECT_EQ(reinterpret_cast<const StaticElement&>(e).host_image, nullptr) << "the image record is the host's";
      break;
    default:
      break;
  }
}

}  // namespace

void expect_element_tree(const GaugeHeader& header, const ElementCase* cases, size_t count) {
  const auto found = walk_tree(header);
  // Runs to the longer of the two lists, so a mismatch in length is reported for each element
  // concerned: with 5 cases and 3 elements found, indices 3 and 4 each fail as missing.
  for (size_t i = 0; i < count || i < found.size(); ++i) {
    if (i >= found.size()) {
      ADD_FAILURE() << "expected element " << i << ", " << cases[i].role << ", but the tree ends after " << i;
      continue;
    }
    if (i >= count) {
      ADD_FAILURE() << "element " << i << " (kind " << found[i].first->kind << ") is more than the "
                    << count << " expected";
      continue;
    }
    // Puts the index and role on every failure below, including those raised inside
    // expect_well_formed.
    SCOPED_TRACE(::testing::Message() << "element " << i << ", " << cases[i].role);
    const ElementHeader& e = *found[i].first;
    EXPECT_EQ(found[i].second, cases[i].depth) << "depth in the tree";
    EXPECT_EQ(e.kind, cases[i].kind) << "kind";
    EXPECT_EQ(variable_of(e), cases[i].variable_id) << std::hex << "variable (hex)";
    expect_well_formed(e, header);
  }
}

void expect_well_formed_tree(const GaugeHeader& header) {
  const auto found = walk_tree(header);
  ASSERT_FALSE(found.empty()) << "the header names no root element";
  EXPECT_LT(found.size(), 1000u) << "a child list loops back into the tree";
  for (size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "element " << i << " (kind " << found[i].first->kind << ")");
    expect_well_formed(*found[i].first, header);
  }
}

std::vector<const ElementHeader*> tree_elements(const GaugeHeader& header) {
  std::vector<const ElementHeader*> elements;
  for (const auto& [element, depth] : walk_tree(header)) elements.push_back(element);
  return elements;
}

// Filters the flattened tree, so needles keep tree order and a gauge without any gives an empty
// list.
std::vector<const NeedleElement*> tree_needles(const GaugeHeader& header) {
  std::vector<const NeedleElement*> needles;
  for (const ElementHeader* e : tree_elements(header))
    if (e->kind == kNeedleElement) needles.push_back(reinterpret_cast<const NeedleElement*>(e));
  return needles;
}
