// Catalogue files: the text form of simulator variables and events, one
// entry per line. The format is stated once, in host/README.md (The
// simulator model); this reader and print_catalogue follow it.
#pragma once
#include <string>
#include <vector>

#include "model/catalogue.h"

// The entries of one file, each with its source "FILE:LINE". Throws
// HostError, "FILE:LINE: what is wrong", for the first bad line. Whether an
// event's variable exists is the merge's to check (merge_catalogue).
Catalogue parse_catalogue(const std::string& text, const std::string& file);

// The set in the file format, one entry per line with its source in a
// comment; parsing it gives the same entries.
std::string print_catalogue(const Catalogue& catalogue);

// "step 0x2D -1 wrap", "set 0x84 value", "none": the EFFECT words.
std::string effect_text(const EventEffect& effect);

// One file read from disk, for a scenario's `catalogue` line.
Catalogue read_catalogue_file(const std::string& path);
