/*
 * Gives the record tests the Linkage and ImportTable linked into this program.
 */
#include "import_table.h"
#include "module_under_test.h"

extern "C" ModuleLinkage Linkage;

const ModuleLinkage* linkage_under_test() { return &Linkage; }
const ImportEntry* import_table_under_test() { return ImportTable; }
