// Where an installation gets its bitmaps from: the module's resources on
// Windows, the linked records' pictures in the tests.
#pragma once
#include <cstdint>

#include "drawing/canvas.h"

class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  // Throws HostError when the resource is missing or broken.
  virtual Picture load(uint32_t resource_id) = 0;
};
