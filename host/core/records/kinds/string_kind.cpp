// A string element's record: text that its callback writes into a buffer
// the host gives it, drawn into its box. It names no bitmap.
#include <cstring>

#include "base/host_error.h"
#include "base/number_text.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

// The three variables stand one after another in the record, so the entry below reaches the second
// and third by adding whole ModuleVariable sizes.
constexpr uint16_t kFirstVariable = offsetof(StringElement, variables);
// A box larger than any face is a broken record, not a large string.
constexpr int32_t kWidestBox = 4096;

void check(const ModuleImage& image, ElementHeader* e, const std::string& label) {
  auto* string = reinterpret_cast<StringElement*>(e);
  check_optional_routine(image, reinterpret_cast<void*>(string->callback), label + " callback");
  // Negative sizes are refused as well, so drawn_box can pass width and height on as they are.
  if (string->width < 0 || string->height < 0 || string->width > kWidestBox || string->height > kWidestBox)
    throw HostError(label + " has a text box of " + std::to_string(string->width) + " x " +
                    std::to_string(string->height) + " pixels");
  // This limit has to hold before install, which works out the size of the text buffer from the
  // same record.
  if (string->char_count > kMostStringCharacters)
    throw HostError(label + " has char_count " + std::to_string(string->char_count) + "; gaugehost takes at most " +
                    std::to_string(kMostStringCharacters));
}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  auto* s = reinterpret_cast<const StringElement*>(e);
  // All three variables are listed, though update reads only the first for the callback.
  for (const ModuleVariable& v : s->variables) line(depth, variable_text(v, *line.catalogue));
  // The array has one byte more than is copied, so a face name that fills all 32 bytes without a
  // NUL still ends at the 33rd.
  char face[33] = {};
  std::memcpy(face, s->font_face, 32);
  line(depth, "callback " + address_text(reinterpret_cast<const void*>(s->callback)) + ", text_buffer " +
                  address_text(s->text_buffer) + ", box " + std::to_string(s->width) + " x " +
                  std::to_string(s->height));
  line(depth, "text_colour " + hex(s->text_colour) + ", background_colour " + hex(s->background_colour) +
                  ", third_colour " + hex(s->third_colour));
  line(depth, "font \"" + std::string(face) + "\", weight " + std::to_string(s->font_weight) + ", charset " +
                  std::to_string(s->charset) + ", text_format " + hex(s->text_format) + ", char_count " +
                  std::to_string(s->char_count));
}

}  // namespace

const ElementKind string_kind = {
    .kind = kStringElement,
    .name = "StringElement",
    .size = sizeof(StringElement),
    .variable_offsets = {kFirstVariable, kFirstVariable + sizeof(ModuleVariable),
                         kFirstVariable + 2 * sizeof(ModuleVariable)},
    .variable_count = 3,
    .has_bitmap = false,
    .check = check,
    .describe = describe,
    .scale = nullptr,
};
