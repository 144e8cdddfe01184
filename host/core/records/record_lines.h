// The lines of `gaugehost inspect`'s record text, and the words every
// kind's describe routine (element_kind.h) writes into them.
#pragma once
#include <string>

#include "element_records.h"
#include "model/catalogue.h"

struct RecordLines {
  const Catalogue* catalogue;  // names the variables
  std::string text;
  // One line at `depth` levels.
  void operator()(int depth, const std::string& line);
};
// "0x1000C2A0"
std::string address_text(const void* address);
// "variable_id 0x89 front_engine_fuel_flow, value 12.5 (f64)"
std::string variable_text(const ModuleVariable& variable, const Catalogue& catalogue);
