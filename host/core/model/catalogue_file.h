// Catalogue files: the text form of simulator variables and events, one
// entry per line, `#` starting a comment outside quotes:
//
//   variable NUMBER NAME REPRESENTATION [start=N] range=LOW..HIGH [step=N] [unit="TEXT"] [meaning="TEXT"]
//   event NUMBER NAME EFFECT [meaning="TEXT"]
//
// NUMBER is whole, 1 to 0xFFFFFFFF; NAME letters, digits and _, starting
// with a letter; REPRESENTATION f64, s32 or bits. start defaults to 0 and
// step to 1; LOW <= start <= HIGH, step > 0. EFFECT is `none`, `set VAR TO`
// (TO a number or `value`, the event's own), `step VAR BY wrap|clamp` or
// `toggle VAR MASK`. Numbers are written as scenarios write them. Words are
// separated by spaces or tabs; a value after KEY= may be in double quotes
// and then hold spaces (no quote inside, no escapes).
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
