#include "elements/element_drawers.h"

#include <gtest/gtest.h>

#include "records/element_kinds.h"

// Every kind's record entry has a drawer of the same kind that names every
// routine the host calls on every element; only a string's draw reads text
// outside its record.
TEST(ElementDrawers, EachKindHasAWholeDrawer) {
  struct Case {
    uint32_t kind;
    bool reads_text;
  } cases[] = {
      {kStaticElement, false}, {kNeedleElement, false}, {kStringElement, true},
      {kSliderElement, false}, {kIconElement, false},
  };
  for (const Case& c : cases) {
    const ElementKind* kind = find_element_kind(c.kind);
    ASSERT_NE(kind, nullptr) << "kind " << c.kind;
    const ElementDrawer& d = element_drawer(*kind);
    EXPECT_EQ(d.kind, c.kind) << kind->name;
    for (bool named : {d.install != nullptr, d.update != nullptr, d.draw != nullptr, d.drawn_box != nullptr})
      EXPECT_TRUE(named) << kind->name << " leaves a routine null";
    EXPECT_EQ(d.drawn_text != nullptr, c.reads_text) << kind->name;
  }
}
