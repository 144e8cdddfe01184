// A module as the system loader mapped it, read from its own headers in
// memory: the image range and its sections, and its exports. The headers
// are the loader's, which checked them; the export directory is module
// data like any other, every table, name and address of it checked
// against the image before it is read (the system's own lookup trusts the
// directory and reads wherever a broken one points).
#pragma once
#include <cstdint>
#include <string>

#include "records/module_image.h"

// The image mapped at `base`: SizeOfImage and the section table. Throws
// HostError naming `path` when the headers are no 32-bit PE image's.
ModuleImage mapped_image(uintptr_t base, const std::string& path);

// The address of the export `name` of the image. Throws HostError naming
// `path` when the module lacks it, forwards it or its directory is broken.
void* mapped_export(const ModuleImage& image, const char* name, const std::string& path);
