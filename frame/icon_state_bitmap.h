// Which bitmap an icon shows: in state s, the resource of its record plus
// 3 s. A gauge's art names each state's picture by the same rule.
#pragma once
#include <cstdint>

constexpr uint32_t icon_state_bitmap(uint32_t first_bitmap, uint32_t state) { return first_bitmap + 3 * state; }
