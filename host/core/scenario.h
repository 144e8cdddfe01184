// The scenario language of `gaugehost run`: one command per line, `#` starts
// a comment, numbers in decimal (with a fraction where a value may have one)
// or 0x hex, paths relative to the scenario file. The verbs, their operands
// and what they do are the table in scenario.cpp; `gaugehost run --help`
// prints it.
//
// Each operand says what it accepts (a variable is a whole number from 1 to
// 0xFFFFFFFF, a colour channel a whole number from 0 to 255, and so on); the
// parser refuses anything else with one line naming the line, the command,
// the operand and the word. Nothing is truncated, clamped or wrapped.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ScenarioVerb {
  load, install, use, kill, unload, set, tick, click, expect_event, expect_no_event, expect_var, expect_pixel, expect_not_pixel, render,
  expect_cursor, expect_help, catalogue,
};

// Installations a scenario may hold of one module at once, numbered from 1.
inline constexpr int kMostInstallations = 16;

struct ScenarioCommand {
  ScenarioVerb verb;
  int line;                     // 1-based line in the file
  std::string path;             // load, render and catalogue, already resolved
  std::vector<double> numbers;  // the numeric operands in order

  // Operand i, of a kind the parser holds to whole numbers that the type
  // holds; throws std::logic_error for one that is not (an operand of
  // another kind).
  uint32_t u32(size_t i) const;
  int32_t s32(size_t i) const;
};

// The verbs, their operands and meanings, one line each, for --help.
std::string scenario_verbs_help();

// Throws HostError naming the line for anything it cannot read.
std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory);

// A number as scenarios and --set write it: decimal, fraction, exponent or
// 0x hex; throws HostError naming `what`.
double parse_number(const std::string& word, const std::string& what);
