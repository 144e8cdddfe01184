// The address install_mouse_list takes as the size of the root image: 4 bytes
// into the host's record of that image, as install_elements left it.
//
// A host that leaves the record pointer null would otherwise be handed the
// wild address 4; such a host gets the address of a zero size of the
// module's own instead, which it can read safely.
#pragma once
#include <cstdint>

#include "element_records.h"

extern const int32_t no_root_image_size[2];

inline void* root_image_size(const StaticElement& face) {
  if (!face.host_image) return const_cast<int32_t*>(no_root_image_size);
  return static_cast<uint8_t*>(face.host_image) + 4;
}
