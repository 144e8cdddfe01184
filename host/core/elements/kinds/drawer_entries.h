// The drawer of each element kind, one file each beside this header; the
// kinds are listed in records/element_kinds.def.
#pragma once
#include "elements/element_drawer.h"
#include "elements/element_resources.h"

#define ELEMENT_KIND(name) extern const ElementDrawer name##_drawer;
#include "records/element_kinds.def"

// The drawn box of a kind that draws its bitmap (state 0's, for an icon) at
// `position`, as it stands in the record.
DrawnBox bitmap_at_position(const ElementResources& host, const ElementHeader* element);
