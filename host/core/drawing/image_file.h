// A PNG or BMP file read as a bitmap: every pixel opaque, alpha dropped.
#pragma once
#include <string>

#include "drawing/canvas.h"

// Throws HostError "<path>: ..." for a file that is missing, no PNG or BMP,
// damaged, or larger than kLargestImageSide a side (image_files/).
Bitmap read_image_file(const std::string& path);
