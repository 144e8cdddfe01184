// Fuzz target: the engine start panel's switch_state with any 8 bytes in a
// switch icon's variable value, on either switch.
//
// Properties:
//   - first four bytes 1 give 1.0 (lever toward START), 0 give 0.0; any
//     other integer reads as a switch that is on and gives 1.0; the last
//     four bytes never matter;
//   - the routine writes nothing at all, not even its own record's value.
#include <cstdint>
#include <cstring>

#include "engine_start_panel.h"
#include "fuzz_check.h"
#include "module_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ModuleSnapshot snapshot(&Linkage, ImportTable, start_panel_mouse_areas.data());
  if (size < 1) return 0;
  IconElement& icon = (data[0] & 1) != 0 ? right_switch : left_switch;
  uint8_t value[8] = {};
  std::memcpy(value, data + 1, size - 1 < sizeof value ? size - 1 : sizeof value);
  std::memcpy(icon.variable.value, value, sizeof value);

  int32_t first_four;
  std::memcpy(&first_four, value, sizeof first_four);
  snapshot.take();
  double got = switch_state(&icon.variable);
  expect_unchanged("switch_state", snapshot.first_change());
  expect_f64(("switch_state with integer " + std::to_string(first_four)).c_str(),
             first_four == 0 ? 0.0 : 1.0, got);
  return 0;
}
