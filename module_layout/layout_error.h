// What finish_module throws when a linked image is not one it can finish:
// the message names the field or symbol at fault.
#pragma once

#include <stdexcept>

namespace module_layout {

struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace module_layout
