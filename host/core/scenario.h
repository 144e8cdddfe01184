// The scenario language of `gaugehost run`: one command per line, `#` starts
// a comment, numbers in decimal (with a fraction where a value may have one)
// or 0x hex, paths relative to the scenario file. The verbs and what they do
// are the table in scenario.cpp; `gaugehost run --help` prints it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ScenarioVerb {
  load, install, use, kill, unload, set, tick, click, expect_event, expect_no_event, expect_var, expect_pixel, expect_not_pixel, render,
  expect_cursor, expect_help,
};

struct ScenarioCommand {
  ScenarioVerb verb;
  int line;                     // 1-based line in the file
  std::string path;             // load and render, already resolved
  std::vector<double> numbers;  // the numeric operands in order
};

// The verbs, their operands and meanings, one line each, for --help.
std::string scenario_verbs_help();

// Throws HostError naming the line for anything it cannot read.
std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory);

// A number as scenarios and --set write it: decimal, fraction, exponent or
// 0x hex; throws HostError naming `what`.
double parse_number(const std::string& word, const std::string& what);

// A parsed number as a 32-bit operand: whole part, held within the type's
// range; a negative number as an unsigned operand wraps as an s32 would.
uint32_t operand_u32(double value);
int32_t operand_s32(double value);
