// Where the record tests find the navigation indicator: its records linked
// into the test program (native build) or the built ZEPT_NAVDIAL.gau loaded
// with LoadLibrary (Windows build). The tests reach everything else from
// these two exported records.
#pragma once
#include "module_records.h"

ModuleLinkage* linkage_under_test();
ImportEntry* import_table_under_test();
