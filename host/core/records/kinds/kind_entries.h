// The record entry of each element kind, one file each beside this header;
// the kinds are listed in records/element_kinds.def.
#pragma once
#include "records/element_kind.h"

#define ELEMENT_KIND(name) extern const ElementKind name##_kind;
#include "records/element_kinds.def"
