// Where an installation gets its bitmaps from: the module's resources on
// Windows, in the tests the bitmaps of records built into the program.
#pragma once
#include <cstdint>

#include "drawing/canvas.h"

class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  // Throws HostError when the resource is missing or broken.
  virtual Bitmap load(uint32_t resource_id) = 0;
};
