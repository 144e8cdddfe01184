#include "base/number_text.h"
#include "records/record_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "fake_module.h"

TEST(RecordGraph, ReadsAWellFormedModuleInDrawingOrder) {
  auto m = std::make_unique<FakeModule>();
  ModuleGraph graph = validate_module(m->image(), &m->linkage, m->imports);
  ASSERT_EQ(graph.gauges.size(), 1u);
  const GaugeGraph& g = graph.gauges[0];
  EXPECT_EQ(g.name, "FAKE");
  ASSERT_EQ(g.elements.size(), 3u);
  // The graph refers to the module's own records, so these are compared by address. A parent comes
  // before its children, and the children keep the order of their list.
  EXPECT_EQ(g.elements[0].element, &m->face.header);
  EXPECT_EQ(g.elements[1].element, &m->needle.header);
  EXPECT_EQ(g.elements[2].element, &m->icon.header);
  // A parent is an index into the same elements vector, so 0 means the first element, the face.
  EXPECT_EQ(g.elements[2].parent, 0) << "the icon's parent is the face";
  EXPECT_EQ(graph.services_entry, &m->imports[0]);
}

// Covers the accepted side of the character limit; the string_characters case below covers the
// refused side.
TEST(RecordGraph, TakesAStringOfTheMostCharacters) {
  auto m = std::make_unique<FakeModule>();
  // Slots 0 and 1 hold the needle and the icon. Filling slot 2 makes the string reachable, which
  // raises the element count from 3 to 4.
  m->face_children[2] = &m->string.header;
  m->string.char_count = kMostStringCharacters;
  EXPECT_EQ(validate_module(m->image(), &m->linkage, m->imports).gauges[0].elements.size(), 4u);
}

// One way to spoil a module and the text that must refuse it. The name becomes part of a test
// name, so it has to be unique and made of letters, digits and underscores.
struct BrokenCase {
  const char* name;
  std::function<void(FakeModule&)> spoil;
  const char* message;  // a part of the HostError's text
};

class RecordGraphRejects : public testing::TestWithParam<BrokenCase> {};

TEST_P(RecordGraphRejects, WithAClearMessage) {
  auto m = std::make_unique<FakeModule>();
  // The module is fresh for this parameter, so a change made by one case cannot reach another.
  GetParam().spoil(*m);
  try {
    validate_module(m->image(), &m->linkage, m->imports);
    FAIL() << "expected a HostError containing \"" << GetParam().message << "\", got none";
  } catch (const HostError& e) {
    // A substring is enough here, because several messages also carry addresses that change from
    // run to run.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos)
        << "expected a message containing \"" << GetParam().message << "\", got \"" << e.what() << "\"";
  }
}

// An address far below the heap object that serves as the image. The validator has to compare it
// with the image's bounds before reading through it, or the test would crash instead of catching a
// HostError.
static ElementHeader* outside() { return reinterpret_cast<ElementHeader*>(0x10); }

// A case should break one rule, so that the message it names is the first fault found. For
// example, scale_table_outside leaves the table pointer valid and raises the count to 1000; at 24
// bytes a point that claims 24000 bytes, far more than the two points that are there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordGraphRejects,
    testing::Values(
        BrokenCase{"linkage_id", [](FakeModule& m) { m.linkage.identifier = 7; }, "identifier 0x7"},
        BrokenCase{"no_services_entry", [](FakeModule& m) { m.imports[0].id = 3; }, "no entry with id 0x0F"},
        BrokenCase{"no_gauge", [](FakeModule& m) { m.linkage.gauges[0] = nullptr; }, "lists no gauge"},
        BrokenCase{"header_version", [](FakeModule& m) { m.header.version = 1; }, "version 0x1"},
        BrokenCase{"routine_in_data", [](FakeModule& m) { m.header.gauge_update = reinterpret_cast<GaugeRoutine>(m.name); },
                   "gauge_update at"},
        BrokenCase{"name_outside", [](FakeModule& m) { m.header.name = reinterpret_cast<const char*>(0x20); },
                   "lies outside the module image"},
        BrokenCase{"root_outside", [](FakeModule& m) { m.element_list[0] = outside(); }, "outside the module image"},
        BrokenCase{"root_not_static", [](FakeModule& m) { m.element_list[0] = &m.needle.header; m.face_children[0] = nullptr; },
                   "is not a StaticElement"},
        BrokenCase{"unknown_kind", [](FakeModule& m) { m.needle.header.kind = 9; }, "is not an element kind"},
        BrokenCase{"looping_children", [](FakeModule& m) {
                     // Makes the loop face, icon, face. The walk has to notice the second arrival
                     // at the face, or it would not end.
                     m.icon.header.child_list = m.icon_children;
                     m.icon_children[0] = &m.face.header;
                   }, "reached twice"},
        BrokenCase{"shared_child", [](FakeModule& m) {
                     // The icon now hangs under both the needle and the face. There is no loop,
                     // yet it is refused, so an element in a valid graph has a single parent.
                     m.needle.header.child_list = m.icon_children;
                     m.icon_children[0] = &m.icon.header;
                   }, "reached twice"},
        BrokenCase{"empty_child_list", [](FakeModule& m) {
                     // The icon_children array starts with a null, so this is a list without
                     // entries. That differs from a null child_list, which the well-formed icon
                     // has and which is accepted.
                     m.icon.header.child_list = m.icon_children;
                   }, "empty child list"},
        BrokenCase{"unended_failure_list", [](FakeModule& m) {
                     // Non-zero entries from here to the last byte of the image.
                     m.icon.header.failure_list = reinterpret_cast<FailureEntry*>(&m.mouse[7]);
                     // The fill runs on over the tail, which must directly follow mouse[7]. With
                     // the tail's zeros gone, no end entry exists even past the section;
                     // zero_fill_cases covers the list that ends there by chance.
                     std::memset(&m.mouse[7], 0xFF, sizeof m.mouse[7] + sizeof m.tail);
                   }, "runs past the end of its section without its all-zero end entry"},
        BrokenCase{"scale_table_outside", [](FakeModule& m) { m.needle.scale_count = 1000; }, "scale table at"},
        BrokenCase{"count_without_table", [](FakeModule& m) { m.needle.scale_table = nullptr; }, "but no scale table"},
        BrokenCase{"icon_states", [](FakeModule& m) { m.icon.state_count = 0; }, "state_count 0"},
        BrokenCase{"string_characters", [](FakeModule& m) {
                     // The string must be linked into the tree, since an element that no list
                     // reaches would not be visited and its count would go unchecked.
                     m.face_children[2] = &m.string.header;
                     m.string.char_count = 100000;
                   }, "has char_count 100000; gaugehost takes at most 4096"},
        BrokenCase{"icon_callback_outside", [](FakeModule& m) {
                     m.icon.callback = reinterpret_cast<VariableCallback>(0x30);
                   }, "does not lie in an executable section"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

namespace {

// Where `count` records of type T end exactly at the data section's end,
// so that whatever follows them lies in the zero fill past its declared
// size (FakeModule::tail, all zero).
template <typename T>
T* at_section_end(FakeModule& m, size_t count) {
  // T is the record's type: a pointer where the records are a list's entries.
  return reinterpret_cast<T*>(m.tail - count * sizeof(T));  // NOLINT(bugprone-sizeof-expression)
}

// Spells an address for an expected message. Those messages are compared whole, so the digits and
// prefix must match the validator's own.
std::string at(const void* address) { return hex(reinterpret_cast<uintptr_t>(address)); }

// A record placed so that it would be complete only with the help of the zero bytes past its
// section. The message is returned by spoil because it names addresses known only once the module
// exists.
struct ZeroFillCase {
  const char* name;
  // Spoils the module, may point `imports` at another import table, and
  // returns the whole message that must refuse it.
  std::function<std::string(FakeModule&, ImportEntry*& imports)> spoil;
};

// The records put at the section's end are otherwise valid, so their place is the one thing left
// to refuse.
const ZeroFillCase zero_fill_cases[] = {
    {"child list whose null lies past the section",
     [](FakeModule& m, ImportEntry*&) {
       // The list is one pointer in the last four bytes of the section.
       auto** list = at_section_end<ElementHeader*>(m, 1);
       // Points at a real element, so the entry itself passes and the missing null is what fails.
       list[0] = &m.string.header;
       m.icon.header.child_list = list;
       return "IconElement at " + at(&m.icon) + " child list at " + at(list) +
              " runs past the end of its section without its null end";
     }},
    {"element list whose null lies past the section",
     [](FakeModule& m, ImportEntry*&) {
       auto** list = at_section_end<ElementHeader*>(m, 1);
       list[0] = &m.face.header;
       m.header.element_list = list;
       return "gauge \"FAKE\" element list at " + at(list) + " runs past the end of its section without its null end";
     }},
    {"failure list whose end entry lies past the section",
     [](FakeModule& m, ImportEntry*&) {
       FailureEntry* list = at_section_end<FailureEntry>(m, 1);
       // The non-zero fields keep this from being taken for the end entry, which is all zero.
       list[0] = {1, 2, 0};
       m.face.header.failure_list = list;
       return "StaticElement at " + at(&m.face) + " failure list at " + at(list) +
              " runs past the end of its section without its all-zero end entry";
     }},
    {"import table whose end entry lies past the section",
     [](FakeModule& m, ImportEntry*& imports) {
       // The import table is passed to validate_module separately from the image, so the case
       // redirects the caller's pointer through the reference.
       imports = at_section_end<ImportEntry>(m, 1);
       // Keeps the id 0x0F that the validator looks for; without it the table could be refused for
       // lacking that entry instead.
       imports[0] = {0x0F, nullptr};
       return std::string("ImportTable runs past the end of its section without its all-zero end entry");
     }},
    {"gauge name whose NUL lies past the section",
     [](FakeModule& m, ImportEntry*&) {
       char* name = at_section_end<char>(m, 4);
       std::copy_n("FAKE", 4, name);  // no NUL: the section ends here
       m.header.name = name;
       return std::string("GaugeHeader name runs past the end of its section without a NUL");
     }},
    {"scale table crossing the section's end",
     [](FakeModule& m, ImportEntry*&) {
       ScalePoint* table = at_section_end<ScalePoint>(m, 1);
       // The needle's scale_count stays 2, so the table needs 48 bytes while 24 are left in the
       // section. The second point falls into the tail.
       m.needle.scale_table = table;
       return "NeedleElement at " + at(&m.needle) + " scale table at " + at(table) +
              " (48 bytes) runs past the end of its section, whose declared size ends at " + at(m.tail);
     }},
    {"element record crossing the section's end",
     [](FakeModule& m, ImportEntry*&) {
       // An icon whose last 36 bytes lie past the section.
       auto* icon = reinterpret_cast<IconElement*>(m.tail + 36 - sizeof(IconElement));
       // Copies the whole icon, the part in the tail included, so its contents are valid. Of its
       // 136 bytes, 100 lie inside the section and 36 past it.
       std::memcpy(icon, &m.icon, sizeof *icon);
       m.face_children[1] = &icon->header;
       return "IconElement at " + at(icon) + " (136 bytes) runs past the end of its section, whose declared size ends at " +
              at(m.tail);
     }},
    {"element record in the zero fill",
     [](FakeModule& m, ImportEntry*&) {
       // The section's end is exclusive, so an element starting exactly at the tail is in no
       // section. The message gives the 60 bytes of a header and no kind name, because the kind
       // would have to be read from that header.
       m.element_list[0] = reinterpret_cast<ElementHeader*>(m.tail);
       return "gauge \"FAKE\" element at " + at(m.tail) + " (60 bytes) lies in no section of the module image";
     }},
};

}  // namespace

// Every record, list, string and scale table must lie within the size its
// section declares, its end included: the loader maps zero fill past that
// size, which can end a list by chance but belongs to no record.
TEST(RecordGraph, RefusesWhatEndsOnlyInTheZeroFillPastItsSection) {
  for (const ZeroFillCase& c : zero_fill_cases) {
    auto m = std::make_unique<FakeModule>();
    ImportEntry* imports = m->imports;
    // Must run before validation: it both spoils the module and may replace imports, which the
    // call below then uses.
    std::string expected = c.spoil(*m, imports);
    try {
      validate_module(m->image(), &m->linkage, imports);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": expected \"" << expected << "\", got no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), expected) << c.name;
    }
  }
}

// The same list and table are taken when they end at the section's last byte.
TEST(RecordGraph, TakesWhatEndsAtTheLastByteOfItsSection) {
  auto with_children = std::make_unique<FakeModule>();
  auto** children = at_section_end<ElementHeader*>(*with_children, 2);  // the string, then the null
  // Only the first slot is written. The second relies on the section's last pointer being zero in
  // a fresh module, which gives the list its null inside the section.
  children[0] = &with_children->string.header;
  with_children->icon.header.child_list = children;
  EXPECT_EQ(validate_module(with_children->image(), &with_children->linkage, with_children->imports).gauges[0].elements.size(),
            4u);

  auto with_scale = std::make_unique<FakeModule>();
  // Room for both points this time: 2 x 24 = 48 bytes, ending exactly at the tail.
  ScalePoint* table = at_section_end<ScalePoint>(*with_scale, 2);
  std::memcpy(table, with_scale->scale, sizeof with_scale->scale);
  with_scale->needle.scale_table = table;
  EXPECT_EQ(validate_module(with_scale->image(), &with_scale->linkage, with_scale->imports).gauges[0].elements.size(), 3u);
}

// Each kind's variables at the offsets its record gives them, none for a
// static or an unknown kind.
TEST(ElementKinds, FindEachKindsVariables) {
  NeedleElement needle{};
  StringElement string{};
  SliderElement slider{};
  IconElement icon{};
  StaticElement face{};
  struct Case {
    ElementHeader* element;
    // Compared in order and by address. The variables are all zero here, so comparing their values
    // could not tell one from another.
    std::vector<const ModuleVariable*> variables;
  } cases[] = {
      {&needle.header, {&needle.variable}},
      {&string.header, {&string.variables[0], &string.variables[1], &string.variables[2]}},
      {&slider.header, {&slider.x_axis.variable, &slider.y_axis.variable}},
      {&icon.header, {&icon.variable}},
      {&face.header, {}},
  };
  // The cases above hold pointers to these records, so kinds set now are still seen by the loop.
  needle.header.kind = kNeedleElement, string.header.kind = kStringElement, slider.header.kind = kSliderElement;
  icon.header.kind = kIconElement, face.header.kind = kStaticElement;
  for (const Case& c : cases) {
    ElementVariables found = element_variables(c.element);
    std::vector<const ModuleVariable*> got(found.begin(), found.end());
    EXPECT_EQ(got, c.variables) << kind_name(c.element->kind);
  }
  // Turns a known record into an unknown kind; the lookup must then report no variables rather
  // than fail.
  face.header.kind = 9;
  EXPECT_EQ(element_variables(&face.header).count, 0) << "an unknown kind";
  EXPECT_EQ(kind_name(9), "element of unknown kind 9");
  EXPECT_EQ(element_size(kSliderElement), 168u);
}

// Every kind's entry is found by its own number, sized as its record, and
// names every routine the host calls on every record; only the scale table
// is a needle's alone.
TEST(ElementKinds, EachEntryIsWhole) {
  struct Case {
    uint32_t kind;
    const char* name;
    size_t size;
    bool has_bitmap, has_scale;
  } cases[] = {
      {kStaticElement, "StaticElement", sizeof(StaticElement), true, false},
      {kNeedleElement, "NeedleElement", sizeof(NeedleElement), true, true},
      {kStringElement, "StringElement", sizeof(StringElement), false, false},
      {kSliderElement, "SliderElement", sizeof(SliderElement), true, false},
      {kIconElement, "IconElement", sizeof(IconElement), true, false},
  };
  for (const Case& c : cases) {
    const ElementKind* k = find_element_kind(c.kind);
    ASSERT_NE(k, nullptr) << "kind " << c.kind;
    EXPECT_EQ(k->kind, c.kind) << c.name;
    EXPECT_STREQ(k->name, c.name);
    EXPECT_EQ(k->size, c.size) << c.name;
    EXPECT_EQ(k->has_bitmap, c.has_bitmap) << c.name;
    EXPECT_EQ(k->scale != nullptr, c.has_scale) << c.name;
    for (bool named : {k->check != nullptr, k->describe != nullptr})
      EXPECT_TRUE(named) << c.name << " leaves a routine null";
  }
  EXPECT_EQ(find_element_kind(5), nullptr);
}
