// What any port checks of a module file before it asks its system to load
// it: that the path names a file, not a directory, that holds more than
// nothing and starts as every 32-bit Windows library does ("MZ"). Whatever
// loads the module, these faults read the same.
#pragma once
#include <string>

// Throws HostError "PATH: ..." naming what is wrong.
void check_module_file(const std::string& path);
