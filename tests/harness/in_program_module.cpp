#include "import_table.h"
#include "module_under_test.h"

extern "C" ModuleLinkage Linkage;

ModuleLinkage* linkage_under_test() { return &Linkage; }
ImportEntry* import_table_under_test() { return ImportTable; }
