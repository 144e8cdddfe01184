// The host's side of a gauge's element tree: the element services of the
// PanelServices table (install, initialize, update, generate, plot, kill),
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
//             children; when nothing it draws from has changed since the
//             last plot (every element's record, what update kept of it,
//             its text and scale table), the canvas stands as it was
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

#include "drawing/bitmap_source.h"
#include "drawing/canvas.h"
#include "model/simulator_model.h"
#include "elements/element_drawer.h"
#include "elements/element_resources.h"
#include "records/mouse_list.h"
#include "records/record_graph.h"

class ElementHost : public ElementResources {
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
  // What plot drew last; null before the first plot.
  const Canvas* canvas() const { return canvas_.get(); }
  // A number for what the canvas shows: a new one whenever plot draws it
  // anew, the same while plot leaves it standing, so that whoever copies
  // the canvas can tell that it shows what it showed. No two drawings of
  // any installations in one process share a number; 0 before the first
  // plot.
  uint64_t canvas_number() const { return canvas_number_; }
  const std::optional<MouseTree>& mouse_tree() const { return mouse_tree_; }
  const GaugeGraph& gauge() const { return gauge_; }
  // What update and plot left of element i of gauge().elements.
  const ElementState& state(size_t element) const { return states_.at(element); }
  const Bitmap& bitmap(uint32_t resource_id) const override;

  // ElementResources, for the kinds' drawers (elements/element_drawer.h).
  const Bitmap& load(uint32_t resource_id) override;
  HostImage* keep_host_image(const HostImage& image) override;
  char* keep_text_buffer(size_t bytes) override;
  TextPainter& text_painter() override { return text_; }

 private:
  void require_root(ElementHeader* root, const char* service) const;
  void require_installed(const char* service) const;

  const ModuleImage& image_;
  const GaugeGraph& gauge_;
  SimulatorModel& model_;
  BitmapSource& bitmaps_;
  TextPainter& text_;

  bool installed_ = false;
  std::map<uint32_t, Bitmap> pictures_;
  std::vector<std::unique_ptr<HostImage>> host_images_;
  std::vector<std::unique_ptr<char[]>> text_buffers_;
  std::vector<const ElementDrawer*> drawers_;  // by index in gauge_.elements
  std::vector<ElementState> states_;          // by index in gauge_.elements
  std::unique_ptr<Canvas> canvas_;
  uint64_t canvas_number_ = 0;
  // What the canvas was drawn from, byte by byte, and the same of this
  // plot's (kept to spare an allocation per frame).
  std::vector<uint8_t> drawn_from_, drawing_from_;
  std::optional<MouseTree> mouse_tree_;
  const MouseArea* mouse_list_ = nullptr;
  std::vector<uint32_t> looked_up_variables_;
};
