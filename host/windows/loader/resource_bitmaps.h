// Bitmaps from a loaded module's own resources (type 2, integer numbers).
// The resource directory is module data like any other: where it says a
// bitmap lies is checked against the image before a byte is read.
#pragma once
#include <windows.h>

#include "module/element_host.h"
#include "module/module_port.h"
#include "records/module_image.h"

class ResourceBitmaps : public BitmapSource {
 public:
  ResourceBitmaps(HMODULE module, const ModuleImage& image) : module_(module), image_(image) {}
  Bitmap load(uint32_t resource_id) override;

  // Every bitmap resource of the module with its byte size, in resource order.
  std::vector<BitmapResource> list() const;

 private:
  HMODULE module_;
  const ModuleImage& image_;
};
