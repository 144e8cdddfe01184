#include "base/number_text.h"
#include "module/element_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A gauge of records without routines: face, slider and icon (the icon's
// state comes from its variable), and a string.
struct Records {
  StaticElement face;
  // Three of the four slots are filled, so a null follows the last child; element_list keeps one
  // in the same way.
  ElementHeader* face_children[4];
  SliderElement slider;
  IconElement icon;
  StringElement string;
  ElementHeader* element_list[2];
  GaugeHeader header;
  MouseArea mouse[3];

  // The records point at each other inside this object, so a copy would still point into the old
  // one. Fixture keeps them behind a unique_ptr for a fixed address.
  Records() {
    // All-zero bytes are 0.0 in the IEEE doubles of every target we build.
    // cppcheck-suppress memsetClassFloat
    std::memset(this, 0, sizeof *this);
    // Assignments have to follow the memset, which would wipe them out.
    face.header = {.kind = kStaticElement, .resource_id = 1, .child_list = face_children};
    face_children[0] = &slider.header;
    face_children[1] = &icon.header;
    face_children[2] = &string.header;
    slider.header = {.kind = kSliderElement, .resource_id = 2, .position = {1, 1}};
    slider.y_axis = {.variable = {.variable_id = 0x29}, .scale = 0.5};
    icon.header = {.kind = kIconElement, .resource_id = 3, .position = {6, 0}};
    icon.variable.variable_id = 0x84;
    // Two states with resource 3 use the bitmaps 3 and 6, one for each of the three resources from
    // 1 to 3 further on.
    icon.state_count = 2;
    string.header = {.kind = kStringElement, .resource_id = kNoResource, .position = {0, 7}};
    string.variables[0].variable_id = 0x2D;
    string.width = 8;
    string.height = 1;
    element_list[0] = &face.header;
    header = {.version = 0x262, .element_list = element_list};
    mouse[0] = {.kind = kMouseRegion, .cursor = -1};
    // Closes the region opened by entry 0; the entry after it ends the list.
    mouse[1] = kMouseEndOfRegionEntry;
    mouse[2] = kMouseEndOfListEntry;
  }
};

// The face, the slider and both icon states; any other number is missing.
class SolidBitmaps : public BitmapSource {
 public:
  std::vector<uint32_t> loaded;
  Bitmap load(uint32_t id) override {
    loaded.push_back(id);
    switch (id) {
      case 1: return {8, 8, std::vector<uint32_t>(64, 0x202020)};
      case 2: return {2, 2, std::vector<uint32_t>(4, 0x0000FF)};
      case 3: return {2, 2, std::vector<uint32_t>(4, 0xFFFF00)};
      case 6: return {2, 2, {0x000000, 0xFF00FF, 0xFF00FF, 0xFF00FF}};
    }
    throw HostError("bitmap resource " + hex(id) + " is missing from the module");
  }
};

class RecordingText : public TextPainter {
 public:
  std::vector<std::string> texts;
  void paint(Canvas& canvas, const StringElement& s, const char* text) override {
    texts.push_back(text);
    canvas.put(s.header.position.x, s.header.position.y, 0xABCDEF);
  }
  PaintedTexts painted_texts() const override { return {.assembled = 0, .drawn = texts.size()}; }
};

// The parent is an index into the graph's element list, with -1 for the root.
ElementNode node(ElementHeader* element, int parent, int depth) {
  return {element, find_element_kind(element->kind), parent, depth};
}

// Members are built in the order they stand and destroyed in reverse. The image and graph read r,
// and the host is given the members above it, so r has to stay first and the host last.
struct Fixture {
  std::unique_ptr<Records> r = std::make_unique<Records>();
  // The records are the image's one data section.
  ModuleImage image{reinterpret_cast<uintptr_t>(r.get()), sizeof(Records),
                    {{reinterpret_cast<uintptr_t>(r.get()), reinterpret_cast<uintptr_t>(r.get() + 1), false}}};
  GaugeGraph graph{.header = &r->header, .name = "T",
                   .elements = {node(&r->face.header, -1, 0), node(&r->slider.header, 0, 1),
                                node(&r->icon.header, 0, 1), node(&r->string.header, 0, 1)}};
  SimulatorModel model;
  SolidBitmaps bitmaps;
  RecordingText text;
  ElementHost host{image, graph, model, bitmaps, text};
  ElementHeader* root() { return &r->face.header; }
};

}  // namespace

TEST(ElementHost, InstallLoadsEveryBitmapAndSetsTheHostsFields) {
  Fixture f;
  f.host.install(f.root(), 0);
  EXPECT_EQ(f.bitmaps.loaded, (std::vector<uint32_t>{1, 2, 3, 6})) << "icon states at B and B + 3";
  // Install has put this pointer into the face's record.
  auto* image = static_cast<const uint8_t*>(f.r->face.host_image);
  ASSERT_NE(image, nullptr);
  int32_t size[2];
  std::memcpy(size, image + 4, sizeof size);
  EXPECT_EQ(size[0], 8) << "width 4 bytes into the host image";
  EXPECT_EQ(size[1], 8) << "height 8 bytes into the host image";
  ASSERT_NE(f.r->string.text_buffer, nullptr);
  EXPECT_EQ(f.r->string.text_buffer[kLeastTextBuffer - 1], 0) << "a zeroed buffer of at least 256 bytes";
  // The address passed is that of the width, 4 bytes in. The const_cast only takes back the const
  // added above for reading.
  f.host.install_mouse_list(f.r->mouse, &f.r->header, const_cast<uint8_t*>(image) + 4);
  ASSERT_TRUE(f.host.mouse_tree());
  // The region's record gives no size of its own, so the 8 comes from the face.
  EXPECT_EQ(f.host.mouse_tree()->nodes[0].width, 8) << "the outer region spans the face";
}

TEST(ElementHost, UpdateAndPlotDrawEachRule) {
  Fixture f;
  f.host.install(f.root(), 0);
  f.model.set(0x29, 6);   // slider down 6 x 0.5 = 3 pixels
  f.model.set(0x84, 1);   // icon state 1: resource 3 + 3
  // Update brings the model's values into the records and plot draws from them, so values set
  // after this call would not show in the picture.
  f.host.update(f.root());
  f.host.plot(f.root());
  const Canvas& c = *f.host.canvas();
  // The slider is 2 by 2 and rests at (1, 1). Moved down 3 it covers rows 4 and 5, so its rest
  // place must show the face again. The icon's corner at (6, 0) is black in state 1 and lets the
  // face through.
  struct Case {
    int32_t x, y;
    uint32_t expected;
    const char* why;
  } cases[] = {
      {0, 0, 0x202020, "the face"},
      {1, 1, 0x202020, "the slider's rest place, left"},
      {1, 4, 0x0000FF, "the slider moved down 3"},
      {6, 0, 0x202020, "state 1's pure black corner undrawn"},
      {7, 0, 0xFF00FF, "state 1 shows resource B + 3"},
      {0, 7, 0xABCDEF, "the string's text box"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(c.at(k.x, k.y), k.expected) << k.why << " at (" << k.x << ", " << k.y << ")";
  EXPECT_EQ(variable_s32(f.r->icon.variable), 1) << "an s32 variable in the first four bytes";
  EXPECT_EQ(f.text.texts.size(), 1u);
}

TEST(ElementHost, RejectsServicesGivenTheWrongRecords) {
  Fixture f;
  EXPECT_THROW(f.host.update(f.root()), HostError) << "update before install";
  EXPECT_THROW(f.host.install(&f.r->icon.header, 0), HostError) << "install with an element that is not the root";
  // The two refused calls above must leave the host usable, for this install has to succeed.
  f.host.install(f.root(), 0);
  EXPECT_THROW(f.host.install_mouse_list(f.r->mouse, &f.r->header, f.r->face.host_image), HostError)
      << "a size address that is not 4 bytes into the root's host image";
  // A second fixture is needed because the first is already installed. Number 9 has no bitmap in
  // SolidBitmaps.
  Fixture g;
  g.r->icon.header.resource_id = 9;
  EXPECT_THROW(g.host.install(g.root(), 0), HostError) << "a missing bitmap";
}

// A broken mouse list is named by its gauge and its address, the record
// an author then looks for.
TEST(ElementHost, NamesTheGaugeAndTheListOfABrokenMouseList) {
  Fixture f;
  // Entry 0 opens a region and entry 1 now ends the list, which gives the "entry 1" and "1
  // region(s)" of the message.
  f.r->mouse[1] = kMouseEndOfListEntry;  // the region is never closed
  f.host.install(f.root(), 0);
  try {
    f.host.install_mouse_list(f.r->mouse, &f.r->header, static_cast<uint8_t*>(f.r->face.host_image) + 4);
    ADD_FAILURE() << "expected a HostError, got none";
  } catch (const HostError& e) {
    // The records lie on the heap, so the address differs between runs and is formatted here.
    EXPECT_EQ(std::string(e.what()), "gauge \"T\": mouse list at " + hex(reinterpret_cast<uintptr_t>(f.r->mouse)) +
                                         " ends at entry 1 with 1 region(s) still open");
  }
}

TEST(ElementHost, SizesAStringsBufferFromItsCharacterCount) {
  // The buffer holds the characters and a closing NUL, but at least 256 bytes: 255 characters just
  // fit, and 256 need 257.
  struct Case {
    uint32_t char_count;
    size_t size;
  } cases[] = {{0, 256}, {3, 256}, {255, 256}, {256, 257}, {kMostStringCharacters, kMostStringCharacters + 1}};
  for (const Case& c : cases) {
    Fixture f;
    // The count has to be set before install, which allocates the buffer from it.
    f.r->string.char_count = c.char_count;
    f.host.install(f.root(), 0);
    EXPECT_EQ(text_buffer_size(f.r->string), c.size) << "char_count " << c.char_count;
    // The callback may fill every character; the sanitizers catch a byte past the buffer.
    std::memset(f.r->string.text_buffer, 'x', c.size - 1);
    EXPECT_EQ(f.r->string.text_buffer[c.size - 1], 0) << "char_count " << c.char_count << ": the NUL stays";
  }
}

// A plot draws anew exactly when something it draws from has changed since
// the last: what update keeps of a variable, a record the module rewrote,
// a string's text; otherwise the canvas stands, with its number.
TEST(ElementHost, PlotDrawsAnewOnlyWhenWhatItDrawsFromChanged) {
  struct Case {
    const char* what;
    void (*change)(Fixture&);
    bool anew;
  } cases[] = {
      {"nothing", [](Fixture&) {}, false},
      {"a variable no element shows", [](Fixture& f) { f.model.set(0x89, 7); }, false},
      {"the slider's variable", [](Fixture& f) { f.model.set(0x29, 2); }, true},
      {"the icon's variable", [](Fixture& f) { f.model.set(0x84, 0); }, true},
      {"the string's text", [](Fixture& f) { f.r->string.text_buffer[0] = 'x'; }, true},
      {"a record the module moved", [](Fixture& f) { f.r->icon.header.position.x = 5; }, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.host.install(f.root(), 0);
    EXPECT_EQ(f.host.canvas_number(), 0u) << "installed, before a plot";
    f.model.set(0x29, 6), f.model.set(0x84, 1);
    f.host.update(f.root());
    f.host.plot(f.root());
    const uint64_t first = f.host.canvas_number();
    EXPECT_NE(first, 0u);
    c.change(f);
    f.host.update(f.root());
    f.host.plot(f.root());
    EXPECT_EQ(f.host.canvas_number() != first, c.anew) << c.what << ": canvas number " << first << ", then "
                                                      << f.host.canvas_number();
    EXPECT_EQ(f.text.texts.size(), c.anew ? 2u : 1u) << c.what << ": the string painted at each plot that draws";
  }
}
