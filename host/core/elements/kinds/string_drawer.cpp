// A string element shown: text that its callback writes into a buffer the
// host gives it at install, drawn by the TextPainter into its box.
#include <cstring>

#include "abi_guard.h"
#include "elements/kinds/drawer_entries.h"
#include "model/simulator_model.h"
#include "records/record_checks.h"

namespace {

void install(ElementResources& host, ElementHeader* e, ElementState& state) {
  auto* string = reinterpret_cast<StringElement*>(e);
  state.text_size = text_buffer_size(*string);
  string->text_buffer = host.keep_text_buffer(state.text_size);
}

void update(const SimulatorModel& model, ElementHeader* e, ElementState& state) {
  auto* string = reinterpret_cast<StringElement*>(e);
  if (!string->callback) return;
  char* buffer = string->text_buffer;
  abi_call((element_label(e) + " callback").c_str(), string->callback, model.read(string->variables[0]));
  // The callback writes where the host pointed it; keep the text ended.
  buffer[state.text_size - 1] = 0;
}

void draw(ElementResources& host, Canvas& canvas, ElementHeader* e, ElementState&) {
  auto* string = reinterpret_cast<StringElement*>(e);
  host.text_painter().paint(canvas, *string, string->text_buffer ? string->text_buffer : "");
}

// The text box, filled with one colour.
DrawnBox drawn_box(const ElementResources&, const ElementHeader* e) {
  auto* s = reinterpret_cast<const StringElement*>(e);
  return {nullptr, e->position.x, e->position.y, s->width, s->height};
}

std::string_view drawn_text(const ElementHeader* e, const ElementState& state) {
  auto* string = reinterpret_cast<const StringElement*>(e);
  if (!string->text_buffer) return {};
  return {string->text_buffer, strnlen(string->text_buffer, state.text_size)};
}

}  // namespace

const ElementDrawer string_drawer = {
    .kind = kStringElement,
    .install = install,
    .update = update,
    .draw = draw,
    .drawn_box = drawn_box,
    .drawn_text = drawn_text,
};
