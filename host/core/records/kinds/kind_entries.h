// The entry of each element kind, one file each beside this header; listed
// in element_kinds.cpp.
#pragma once
#include "records/element_kind.h"

extern const ElementKind static_kind;
extern const ElementKind needle_kind;
extern const ElementKind string_kind;
extern const ElementKind slider_kind;
extern const ElementKind icon_kind;

// The drawn box of a kind that draws its bitmap (state 0's, for an icon) at
// `position`, as it stands in the record.
DrawnBox bitmap_at_position(const ElementResources& host, const ElementHeader* element);
