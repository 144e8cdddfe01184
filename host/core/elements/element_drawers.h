// The drawer of each element kind (element_drawer.h), found by the kind's
// record entry, as the graph's nodes name it.
#pragma once
#include "elements/element_drawer.h"
#include "records/element_kind.h"

// Every kind of records/element_kinds.def has one.
const ElementDrawer& element_drawer(const ElementKind& kind);
