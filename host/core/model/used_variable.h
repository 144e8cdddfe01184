// One variable a gauge uses, as the viewer offers it to set and inspect
// lists it: what the catalogue says of it, and the range its slider spans
// and its keys step over: the catalogue's, else the span of the readings
// the gauge's needles mark for it, else -100 to 100. Which variables a
// gauge uses is records/used_variables.h.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/catalogue.h"

struct UsedVariable {
  uint32_t number;
  std::string name;     // the catalogue's name, or "variable 0xNN"
  std::string meaning;  // the catalogue's meaning, empty when unknown
  std::string unit;
  double low, high, step;  // the slider's range and a key's step
  bool bit_set;            // shown in hex
  Representation representation;
  std::string source;  // where the catalogue states it; empty outside it
};

// The lowest and highest readings marked for a variable, low below high.
struct MarkedReadings {
  double low, high;
};

// Variable `number` as the catalogue states it; `marked`, for a variable
// outside the catalogue, what the gauge marks of it.
UsedVariable used_variable(uint32_t number, const Catalogue& catalogue, std::optional<MarkedReadings> marked);
