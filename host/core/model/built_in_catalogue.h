// The simulator variables and events gaugehost knows without a catalogue
// file: built_in.catalogue, compiled in as its text.
#pragma once
#include <string>
#include <vector>

#include "model/catalogue.h"

// Each entry's source is "built in". Read once, on first use.
const Catalogue& built_in_catalogue();
// The text of built_in.catalogue.
extern const char* const built_in_catalogue_text;

// The built-in set with every file of `paths` merged over it in order.
// Throws HostError for a file that cannot be read or a bad line.
Catalogue merged_catalogue(const std::vector<std::string>& paths);
