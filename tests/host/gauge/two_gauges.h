// The Linkage of the module of two gauges (two_gauges.cpp): the record,
// then the entry that ends its gauge list. Linked into the host's tests
// beside the test gauge, whose `Linkage` it must not take, it is
// `two_gauges_linkage` there.
#pragma once
#include <cstddef>

#include "module_records.h"

struct TwoGaugeLinkage {
  ModuleLinkage linkage;
  GaugeHeader* list_end;
};
static_assert(offsetof(TwoGaugeLinkage, list_end) == sizeof(ModuleLinkage));

#if defined(TWO_GAUGES_LINKED_INTO_TESTS)
#define TWO_GAUGES_LINKAGE two_gauges_linkage
#else
#define TWO_GAUGES_LINKAGE Linkage
#endif

extern "C" TwoGaugeLinkage TWO_GAUGES_LINKAGE;  // unmangled: the name the host looks up
