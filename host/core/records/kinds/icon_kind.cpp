// An icon element's record: one of its state_count bitmaps shown, chosen
// by its callback's result or its variable's value.
#include "base/host_error.h"
#include "base/number_text.h"
#include "records/kinds/kind_entries.h"
#include "records/record_checks.h"
#include "records/record_lines.h"

namespace {

void check(const ModuleImage& image, ElementHeader* e, const std::string& label) {
  auto* icon = reinterpret_cast<IconElement*>(e);
  // The callback may be null: update then reads the variable through the model instead.
  check_optional_routine(image, reinterpret_cast<void*>(icon->callback), label + " callback");
  // icon_state subtracts 1 from this unsigned count, so a count of 0 would wrap to 4294967295 and
  // let draw ask for bitmaps install did not load. The upper limit also bounds the number of loads
  // in install.
  if (icon->state_count == 0 || icon->state_count > kMostIconStates)
    throw HostError(label + " has state_count " + std::to_string(icon->state_count) + "; gaugehost takes 1 to " +
                    std::to_string(kMostIconStates));
}

void describe(const ElementHeader* e, int depth, RecordLines& line) {
  auto* i = reinterpret_cast<const IconElement*>(e);
  line(depth, variable_text(i->variable, *line.catalogue));
  line(depth, "callback " + address_text(reinterpret_cast<const void*>(i->callback)) + ", icon_setting " +
                  number_text(i->icon_setting) + ", state_count " + std::to_string(i->state_count));
}

}  // namespace

const ElementKind icon_kind = {
    .kind = kIconElement,
    .name = "IconElement",
    .size = sizeof(IconElement),
    .variable_offsets = {offsetof(IconElement, variable)},
    .variable_count = 1,
    .has_bitmap = true,
    .check = check,
    .describe = describe,
    .scale = nullptr,
};
