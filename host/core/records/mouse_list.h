// A gauge's mouse list read by its structure: regions open a level, end of
// region closes the innermost open one, event areas stand inside the
// innermost open region, end of list comes last with every region closed.
// The outermost region with width and height 0 spans the whole face.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "mouse_area.h"
#include "records/module_image.h"

struct MouseNode {
  const MouseArea* area;  // a region or an event area of the list
  int parent;             // index of the enclosing region, -1 at the top
  int depth;              // 0 for a top-level region
  int32_t x, y, width, height;  // face pixels, the outermost region resolved
};

struct MouseTree {
  std::vector<MouseNode> nodes;  // in list order
  size_t entry_count;            // entries read, end of list included
};

MouseTree parse_mouse_list(const ModuleImage& image, const MouseArea* first, int32_t face_width,
                           int32_t face_height);

// The innermost region or event area that holds the face point; among
// entries equally deep, the first in the list.
std::optional<size_t> innermost_at(const MouseTree& tree, int32_t x, int32_t y);

// What the pointer shows at a face point: the cursor and help id of the
// innermost entry holding the point that sets one (-1 and 0 when none does).
struct PointerInfo {
  int32_t cursor;
  uint32_t help_id;
};
PointerInfo pointer_info_at(const MouseTree& tree, int32_t x, int32_t y);
