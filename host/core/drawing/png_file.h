// Writes a canvas as an RGB PNG, each face pixel as a `scale` x `scale`
// block; throws HostError when the file cannot be written.
#pragma once
#include <string>

#include "drawing/canvas.h"

void write_png(const Picture& picture, const std::string& path, int scale);
