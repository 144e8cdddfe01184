#include "module/element_host.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include "abi_guard.h"
#include "base/number_text.h"
#include "elements/element_drawers.h"

ElementHost::ElementHost(const ModuleImage& image, const GaugeGraph& gauge, SimulatorModel& model,
                         BitmapSource& bitmaps, TextPainter& text)
    : image_(image), gauge_(gauge), model_(model), bitmaps_(bitmaps), text_(text), states_(gauge.elements.size()) {
  for (const ElementNode& node : gauge.elements) drawers_.push_back(&element_drawer(*node.kind));
}

// Element 0 is taken as the root throughout, so the gauge needs at least one element.
void ElementHost::require_root(ElementHeader* root, const char* service) const {
  if (root != gauge_.elements[0].element)
    throw HostError(std::string(service) + " was called with " + hex(reinterpret_cast<uintptr_t>(root)) +
                    ", not the root " + hex(reinterpret_cast<uintptr_t>(gauge_.elements[0].element)) + " of gauge \"" +
                    gauge_.name + "\"");
}

void ElementHost::require_installed(const char* service) const {
  if (!installed_) throw HostError(std::string(service) + " was called before install_elements");
}

const Bitmap& ElementHost::load(uint32_t resource_id) {
  auto it = pictures_.find(resource_id);
  if (it == pictures_.end()) it = pictures_.emplace(resource_id, bitmaps_.load(resource_id)).first;
  return it->second;
}

// Each image has its own allocation, so its address holds while the vector grows. The host owns it
// until the next install clears the list.
HostImage* ElementHost::keep_host_image(const HostImage& image) {
  host_images_.push_back(std::make_unique<HostImage>(image));
  return host_images_.back().get();
}

char* ElementHost::keep_text_buffer(size_t bytes) {
  text_buffers_.push_back(std::make_unique<char[]>(bytes));
  return text_buffers_.back().get();
}

const Bitmap& ElementHost::bitmap(uint32_t resource_id) const {
  auto it = pictures_.find(resource_id);
  if (it == pictures_.end()) throw HostError("bitmap " + hex(resource_id) + " was never loaded");
  return it->second;
}

uint32_t ElementHost::query(ElementHeader* root) {
  require_root(root, "query_elements");
  return 0;
}

void ElementHost::install(ElementHeader* root, uint32_t) {
  require_root(root, "install_elements");
  // A new installation: the records are pointed at new host images and
  // buffers below, so the last installation's go.
  host_images_.clear();
  text_buffers_.clear();
  states_.assign(gauge_.elements.size(), ElementState{});
  for (size_t i = 0; i < gauge_.elements.size(); ++i) {
    const ElementNode& node = gauge_.elements[i];
    // The bitmap's message names the resource; the author needs the record.
    try {
      drawers_[i]->install(*this, node.element, states_[i]);
    } catch (const HostError& e) {
      throw HostError(element_label(node.element) + ": " + e.what());
    }
  }
  const Bitmap& face = bitmap(gauge_.root()->header.resource_id);
  canvas_ = std::make_unique<Canvas>(face.width, face.height);
  canvas_number_ = 0;  // a fresh canvas, drawn at the next plot
  installed_ = true;
}

void ElementHost::initialize(ElementHeader* root) {
  require_root(root, "initialize_elements");
  require_installed("initialize_elements");
}

// Refreshes the record from the model when it names a variable.
static void refresh(const SimulatorModel& model, ModuleVariable& variable) {
  if (variable.variable_id != 0) model.fill(variable);
}

void ElementHost::update(ElementHeader* root) {
  require_root(root, "update_elements");
  require_installed("update_elements");
  for (size_t i = 0; i < gauge_.elements.size(); ++i) {
    const ElementNode& node = gauge_.elements[i];
    for (ModuleVariable* v : element_variables(node.element)) refresh(model_, *v);
    drawers_[i]->update(model_, node.element, states_[i]);
  }
}

void ElementHost::generate(ElementHeader* root, uint32_t) {
  require_root(root, "generate_elements");
  require_installed("generate_elements");
}

namespace {

void append(std::vector<uint8_t>& bytes, const void* from, size_t count) {
  const auto* b = static_cast<const uint8_t*>(from);
  bytes.insert(bytes.end(), b, b + count);
}

// Everything a plot draws from but the bitmaps, which an installation keeps
// as they were loaded: each element's record as it stands, what update
// kept of it, its scale table and its text.
void drawn_from(const GaugeGraph& gauge, const std::vector<const ElementDrawer*>& drawers,
                const std::vector<ElementState>& states, std::vector<uint8_t>& bytes) {
  bytes.clear();
  for (size_t i = 0; i < gauge.elements.size(); ++i) {
    const ElementNode& node = gauge.elements[i];
    const ElementState& state = states[i];
    append(bytes, node.element, node.kind->size);
    append(bytes, &state.shown, sizeof state.shown);
    append(bytes, &state.slide_x, sizeof state.slide_x);
    append(bytes, &state.slide_y, sizeof state.slide_y);
    if (node.kind->scale) {
      ElementScale scale = node.kind->scale(node.element);
      if (scale.points) append(bytes, scale.points, scale.count * sizeof(ScalePoint));
    }
    if (drawers[i]->drawn_text) {
      std::string_view text = drawers[i]->drawn_text(node.element, state);
      size_t size = text.size();
      append(bytes, &size, sizeof size);
      append(bytes, text.data(), text.size());
    }
  }
}

// Canvas numbers, counted over every installation of the process.
uint64_t next_canvas_number() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

}  // namespace

void ElementHost::plot(ElementHeader* root) {
  require_root(root, "plot_elements");
  require_installed("plot_elements");
  drawn_from(gauge_, drawers_, states_, drawing_from_);
  if (canvas_number_ != 0 && drawing_from_ == drawn_from_) return;
  canvas_number_ = 0;  // until the whole tree is drawn: a plot cut short by a fault stands for nothing
  // The root comes first onto a black canvas, and its pure black stays black
  // undrawn or copied: a root that fills the canvas is copied whole.
  size_t first = 0;
  const ElementHeader* root_header = gauge_.elements[0].element;
  const Bitmap& face = bitmap(root_header->resource_id);
  if (root_header->position.x == 0 && root_header->position.y == 0 && face.width == canvas_->width &&
      face.height == canvas_->height) {
    std::copy(face.pixels.begin(), face.pixels.end(), canvas_->pixels.begin());
    first = 1;
  } else {
    std::fill(canvas_->pixels.begin(), canvas_->pixels.end(), kUndrawn);
  }
  for (size_t i = first; i < gauge_.elements.size(); ++i) {
    const ElementNode& node = gauge_.elements[i];
    drawers_[i]->draw(*this, *canvas_, node.element, states_[i]);
  }
  std::swap(drawn_from_, drawing_from_);
  canvas_number_ = next_canvas_number();
}

void ElementHost::kill(ElementHeader* root) {
  require_root(root, "kill_elements");
  require_installed("kill_elements");
  // Only the flag changes. Pictures, buffers, canvas and mouse tree remain, so the last drawing
  // can still be read through canvas().
  installed_ = false;
}

void ElementHost::install_mouse_list(MouseArea* list, GaugeHeader* header, void* image_size) {
  if (header != gauge_.header)
    throw HostError("install_mouse_list was called with header " + hex(reinterpret_cast<uintptr_t>(header)) +
                    ", not that of gauge \"" + gauge_.name + "\"");
  // The root's host image is read next, and it is install that provides it.
  require_installed("install_mouse_list");
  auto* root_image = static_cast<HostImage*>(gauge_.root()->host_image);
  // The module must pass the address of the size inside the root's host image: for an image at
  // 0x1000, exactly 0x1004.
  if (image_size != reinterpret_cast<uint8_t*>(root_image) + 4)
    throw HostError("install_mouse_list was given the size address " + hex(reinterpret_cast<uintptr_t>(image_size)) +
                    ", not 4 bytes into the root's host image " + hex(reinterpret_cast<uintptr_t>(root_image)));
  // The list pointer comes from the module, so its first record is checked against the image
  // before the parser follows it.
  image_.require(list, sizeof(MouseArea), "mouse list");
  try {
    mouse_tree_ = parse_mouse_list(image_, list, root_image->width, root_image->height);
  } catch (const HostError& e) {
    // Rethrown with the gauge's name in front, which the parser is not given.
    throw HostError("gauge \"" + gauge_.name + "\": " + e.what());
  }
  // Reached only when parsing succeeded, so a failed call leaves the earlier list and tree in
  // place.
  mouse_list_ = list;
}

// Checks only; the tree was already built by install_mouse_list.
void ElementHost::register_mouse_list(MouseArea* list, GaugeHeader* header) {
  if (list != mouse_list_ || header != gauge_.header)
    throw HostError("register_mouse_list was called with a list or header that install_mouse_list was not given");
}

void ElementHost::unregister_mouse_list(MouseArea* list, GaugeHeader* header) {
  if (list != mouse_list_ || header != gauge_.header)
    throw HostError("unregister_mouse_list was called with a list or header that install_mouse_list was not given");
  // From here on click and pointer_at throw until a list is installed again.
  mouse_tree_.reset();
  mouse_list_ = nullptr;
}

void ElementHost::refresh_variable(ModuleVariable* variable, const char* service) {
  image_.require(variable, sizeof(ModuleVariable), std::string(service) + " variable");
  // Fills the record even when its number is 0, unlike the refresh used by update; the number 0 is
  // just not recorded below.
  model_.fill(*variable);
  uint32_t number = variable->variable_id;
  if (number != 0 && std::find(looked_up_variables_.begin(), looked_up_variables_.end(), number) == looked_up_variables_.end())
    looked_up_variables_.push_back(number);
}

void ElementHost::click(int32_t x, int32_t y) {
  if (!mouse_tree_) throw HostError("click: the gauge has no mouse list installed");
  auto hit = innermost_at(*mouse_tree_, x, y);
  // A point outside every entry is not an error and does nothing.
  if (!hit) return;
  const MouseArea* area = mouse_tree_->nodes[*hit].area;
  if (area->kind == kMouseEventArea) {
    // Clicks send their event with the value 0, so a set_value effect would store 0.
    model_.send_event(area->event_id, 0);
  } else if (area->handler) {
    std::string what = "mouse handler of the region at " + hex(reinterpret_cast<uintptr_t>(area));
    // The label names the region for the guard and is a local, so it lives through the call. The
    // handler takes unsigned coordinates: an x of -1 arrives as 0xFFFFFFFF.
    abi_call(what.c_str(), area->handler, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
  }
}

// Uses the same tree as click and changes nothing, so a point can be examined without sending an
// event.
PointerInfo ElementHost::pointer_at(int32_t x, int32_t y) const {
  if (!mouse_tree_) throw HostError("the gauge has no mouse list installed");
  return pointer_info_at(*mouse_tree_, x, y);
}
