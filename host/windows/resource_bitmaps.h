// Bitmaps from a loaded module's own resources (type 2, integer numbers).
#pragma once
#include <windows.h>

#include "element_host.h"

class ResourceBitmaps : public BitmapSource {
 public:
  explicit ResourceBitmaps(HMODULE module) : module_(module) {}
  Picture load(uint32_t resource_id) override;

  // Every bitmap resource of the module with its byte size, in resource order.
  struct Entry {
    uint32_t resource_id;  // 0xFFFFFFFF for a named resource
    uint32_t size;
  };
  std::vector<Entry> list() const;

 private:
  HMODULE module_;
};
