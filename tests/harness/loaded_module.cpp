/*
 * Finds the two records by export name in a module that is loaded on first use and then kept.
 */
#include "loaded_module.h"

#include <cstdio>
#include <cstdlib>

#include "module_under_test.h"

HMODULE loaded_module() {
  // The initialiser runs once; a failed load ends the whole test program.
  static HMODULE module = [] {
    HMODULE m = LoadLibraryA(GAUGE_MODULE_FILE);
    if (m == nullptr) {
      std::fprintf(stderr, "cannot load %s (error %lu)\n", GAUGE_MODULE_FILE, GetLastError());
      std::abort();
    }
    return m;
  }();
  return module;
}

ModuleLinkage* linkage_under_test() {
  return reinterpret_cast<ModuleLinkage*>(GetProcAddress(loaded_module(), "Linkage"));
}

ImportEntry* import_table_under_test() {
  return reinterpret_cast<ImportEntry*>(GetProcAddress(loaded_module(), "ImportTable"));
}
