// Where a record test finds the gauge it reads: the gauge's records linked
// into the test program (native and Windows builds), or the built module
// loaded with LoadLibrary (Windows build). Either way the test reaches
// everything else from the two exported records.
#pragma once
#include "module_records.h"

ModuleLinkage* linkage_under_test();
ImportEntry* import_table_under_test();
