// The host's side of a gauge's element tree: the element services of the
// panel-services table (install, initialize, update, generate, plot, kill),
// the mouse list and the variables, working on the module's own records
// after validate_gauge has checked them.
//
//   install   loads every bitmap the tree names (an icon's states s at
//             resource B + 3 * s), points each static's host_image at a
//             HostImage record and each string's text_buffer at a buffer
//             of text_buffer_size bytes
//   update    refreshes element variables from the model, calls the icon,
//             needle and string callbacks
//   plot      draws the tree onto a fresh canvas, each element before its
//             children
//
// Every call into the module goes through the ABI guard. A broken record or
// bitmap throws HostError.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mouse_list.h"
#include "picture.h"
#include "record_graph.h"
#include "simulator_model.h"

// Where install gets bitmaps from: the module's resources on Windows.
class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  // Throws HostError when the resource is missing or broken.
  virtual Picture load(uint32_t resource_id) = 0;
};

// How a string element's text reaches the canvas: GDI on Windows.
class TextPainter {
 public:
  virtual ~TextPainter() = default;
  virtual void paint(Canvas& canvas, const StringElement& string, const char* text) = 0;
};

// What a static's host_image points at: the image size lies 4 bytes in.
struct HostImage {
  uint32_t resource_id;
  int32_t width;
  int32_t height;
};
static_assert(offsetof(HostImage, width) == 4 && offsetof(HostImage, height) == 8);

// A string's text buffer holds its char_count characters and the NUL, and
// never fewer than 256 bytes; validation refuses a char_count above
// kMostStringCharacters (record_graph.h).
inline constexpr size_t kLeastTextBuffer = 256;
inline size_t text_buffer_size(const StringElement& string) {
  return std::max<size_t>(kLeastTextBuffer, size_t(string.char_count) + 1);
}

// What an installation keeps of one element between its update and its
// draw; each kind uses its own fields (element_kinds.h).
struct ElementState {
  double shown = 0;                 // a needle's value shown, an icon's state
  size_t text_size = 0;             // a string's text buffer, in bytes
  double slide_x = 0, slide_y = 0;  // a slider's movement in pixels
  // A needle's picture as last turned, kept while its turn and placing
  // hold: turning costs several times a plain copy of the pixels.
  struct Turn {
    uint32_t resource_id;
    int32_t pivot_x, pivot_y, face_x, face_y;
    double degrees;
    bool operator==(const Turn&) const = default;
  };
  std::optional<Turn> turn;
  TurnedPicture turned;
  // The turn drawn last frame: a needle whose turn changes every frame is
  // drawn straight onto the canvas, and kept only once a turn holds.
  std::optional<Turn> last_turn;
};

class ElementHost {
 public:
  ElementHost(const ModuleImage& image, const GaugeGraph& gauge, SimulatorModel& model, BitmapSource& bitmaps,
              TextPainter& text);

  // The element services; `root` must be the gauge's root.
  uint32_t query(ElementHeader* root);
  void install(ElementHeader* root, uint32_t parameter);
  void initialize(ElementHeader* root);
  void update(ElementHeader* root);
  void generate(ElementHeader* root, uint32_t phase);
  void plot(ElementHeader* root);
  void kill(ElementHeader* root);

  void install_mouse_list(MouseArea* list, GaugeHeader* header, void* image_size);
  void register_mouse_list(MouseArea* list, GaugeHeader* header);
  void unregister_mouse_list(MouseArea* list, GaugeHeader* header);
  void refresh_variable(ModuleVariable* variable, const char* service);

  // A click at a face point: sends the event of an event area or calls the
  // handler of a region, whichever is the innermost entry holding the point.
  void click(int32_t x, int32_t y);
  PointerInfo pointer_at(int32_t x, int32_t y) const;

  bool installed() const { return installed_; }
  // Numbers of the free-standing variables the gauge has refreshed through
  // initialize_variable or lookup_variable, in the order first seen.
  const std::vector<uint32_t>& looked_up_variables() const { return looked_up_variables_; }
  const Canvas* frame() const { return frame_.get(); }
  const std::optional<MouseTree>& mouse_tree() const { return mouse_tree_; }
  const GaugeGraph& gauge() const { return gauge_; }
  const Picture& picture(uint32_t resource_id) const;

  // For the kinds' install and draw routines (element_kinds.h). The bitmap,
  // loaded on its first use and kept; throws HostError when it is missing
  // or broken.
  const Picture& load(uint32_t resource_id);
  // Host storage that lives until the next install.
  HostImage* keep_host_image(const HostImage& image);
  char* keep_text_buffer(size_t bytes);
  TextPainter& text_painter() { return text_; }

 private:
  void require_root(ElementHeader* root, const char* service) const;
  void require_installed(const char* service) const;

  const ModuleImage& image_;
  const GaugeGraph& gauge_;
  SimulatorModel& model_;
  BitmapSource& bitmaps_;
  TextPainter& text_;

  bool installed_ = false;
  std::map<uint32_t, Picture> pictures_;
  std::vector<std::unique_ptr<HostImage>> host_images_;
  std::vector<std::unique_ptr<char[]>> text_buffers_;
  std::vector<ElementState> states_;  // by index in gauge_.elements
  std::unique_ptr<Canvas> frame_;
  std::optional<MouseTree> mouse_tree_;
  const MouseArea* mouse_list_ = nullptr;
  std::vector<uint32_t> looked_up_variables_;
};
