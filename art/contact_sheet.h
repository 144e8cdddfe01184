// One PNG that shows every bitmap at 1:1 under its gauge's name, each labelled
// with its resource number, for review.
#pragma once

#include <filesystem>
#include <vector>

#include "indexed_image.h"

namespace art {

struct SheetEntry {
  const char* gauge;
  unsigned resource;
  const IndexedImage* image;
};

void write_contact_sheet(const std::filesystem::path& path, const std::vector<SheetEntry>& entries);

}  // namespace art
