// The scenario language of `gaugehost run`: one command per line, `#` starts
// a comment (outside a quoted text), numbers in decimal (with a fraction
// where a value may have one) or unsigned 0x hex (number_text.h), paths
// relative to the scenario file unless whole (file_paths.h), a text in
// double quotes, and a path in them too when it holds spaces (line_words.h:
// no quote inside, no control character anywhere but tab and CR between
// words). After a
// `panel` line, a command that takes a face point or a needle may name one
// of the panel's gauges first (a NAME, letters, digits and `_` from a
// letter); its point is then that gauge's face point, else a panel point. The verbs, their operands
// and what they do are the table in scenario.cpp; `gaugehost run --help`
// prints it.
//
// `repeat N` and its `end` hold lines played N times over, nested as deep
// as wanted; `repeat N COMMAND...` repeats the one command after N. Each
// command played keeps the line it was written on.
//
// Each operand says what it accepts (a variable is a whole number from 1 to
// 0xFFFFFFFF, a colour channel a whole number from 0 to 255, and so on); the
// parser refuses anything else with one line naming the line, the command,
// the operand and the word. Nothing is truncated, clamped or wrapped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/number_text.h"

enum class ScenarioVerb {
  load, install, use, kill, unload, set, sweep, set_frames, tick, click, send_event, expect_event, drop_events,
  expect_no_event, expect_var, expect_pixel, expect_not_pixel, render, expect_cursor, expect_help, expect_text,
  expect_needle, expect_needle_angle, catalogue, panel,
  repeat, end,  // unrolled by parse_scenario: never in its result
};

// Commands a scenario may hold once its repeats are unrolled.
inline constexpr size_t kMostScenarioCommands = 100000;

// Installations a scenario may hold of one module at once, numbered from 1.
inline constexpr int kMostInstallations = 16;

struct ScenarioCommand {
  ScenarioVerb verb;
  int line;                     // 1-based line in the file
  std::string path;             // load, render, catalogue and panel, already resolved; empty for a bare load
  std::string path_as_written;  // for messages
  std::string gauge;            // the panel gauge a point or needle command names first, or empty
  std::string text;             // expect-text's quoted text, without the quotes
  std::vector<double> numbers;  // the numeric operands in order
  // Which needle of several showing VAR expect-needle and expect-needle-angle
  // check: bitmap=N, its resource number, and needle=K, the Kth in the
  // order inspect lists them (1 up); 0 where the line names none.
  uint32_t needle_bitmap = 0;
  bool names_bitmap = false;
  uint32_t needle_place = 0;

  // Operand i, of a kind the parser holds to whole numbers that the type
  // holds; throws std::logic_error for one that is not (an operand of
  // another kind).
  uint32_t u32(size_t i) const;
  int32_t s32(size_t i) const;
};

// The verbs, their operands and meanings, one line each, then the range of
// every operand, for --help.
std::string scenario_verbs_help();

// Throws HostError "FILE:LINE: what is wrong" for the first line it cannot
// read ("line LINE: ..." when `file` is empty).
std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory,
                                            const std::string& file = "");
