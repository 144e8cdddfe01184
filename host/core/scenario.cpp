#include "scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host_error.h"

namespace {

struct VerbShape {
  const char* word;
  ScenarioVerb verb;
  size_t least_numbers;
  size_t most_numbers;
  bool has_path;
  const char* operands;  // as --help shows them
  const char* meaning;
};

constexpr VerbShape shapes[] = {
    {"load", ScenarioVerb::load, 0, 0, true, "PATH",
     "load this module (the last unloaded), install 1"},
    {"install", ScenarioVerb::install, 1, 1, false, "N",
     "install installation N (1 to 16) as well"},
    {"use", ScenarioVerb::use, 1, 1, false, "N", "tick, click and expect on installation N"},
    {"kill", ScenarioVerb::kill, 0, 1, false, "[N]", "gauge_kill of installation N (default: in use)"},
    {"unload", ScenarioVerb::unload, 0, 0, false, "", "kill all, module_deinit, unload the module"},
    {"set", ScenarioVerb::set, 2, 2, false, "VAR VALUE", "set a variable in the model"},
    {"tick", ScenarioVerb::tick, 0, 1, false, "[N]", "N frames (1): update, generate, draw"},
    {"click", ScenarioVerb::click, 2, 2, false, "X Y", "click at a face pixel, through the mouse list"},
    {"expect-event", ScenarioVerb::expect_event, 2, 2, false, "ID VALUE", "the next unconsumed event is this one"},
    {"expect-no-event", ScenarioVerb::expect_no_event, 0, 0, false, "", "every logged event is consumed"},
    {"expect-var", ScenarioVerb::expect_var, 2, 2, false, "VAR VALUE", "the model holds this value (within 1e-9)"},
    {"expect-pixel", ScenarioVerb::expect_pixel, 5, 6, false, "X Y R G B [TOL]",
     "the frame shows this colour, within TOL (0)"},
    {"expect-not-pixel", ScenarioVerb::expect_not_pixel, 5, 6, false, "X Y R G B [TOL]",
     "the frame shows another colour"},
    {"render", ScenarioVerb::render, 0, 0, true, "PATH.png", "write the last frame at scale 1"},
    {"expect-cursor", ScenarioVerb::expect_cursor, 3, 3, false, "X Y N", "the cursor number at a face pixel"},
    {"expect-help", ScenarioVerb::expect_help, 3, 3, false, "X Y ID", "the help id at a face pixel"},
};

std::string resolve(const std::string& path, const std::string& base) {
  bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  if (absolute || base.empty()) return path;
  return base + "/" + path;
}

}  // namespace

double parse_number(const std::string& word, const std::string& what) {
  if (word.empty()) throw HostError(what + ": a number is missing");
  bool negative = word[0] == '-';
  std::string digits = negative || word[0] == '+' ? word.substr(1) : word;
  errno = 0;
  char* end = nullptr;
  double value;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    unsigned long long v = std::strtoull(digits.c_str() + 2, &end, 16);
    value = static_cast<double>(v);
    if (digits.size() > 18) errno = ERANGE;
  } else {
    value = std::strtod(digits.c_str(), &end);
    if (!digits.empty() && !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) end = nullptr;
  }
  if (!end || *end != 0 || end == digits.c_str() || errno == ERANGE || !std::isfinite(value))
    throw HostError(what + ": \"" + word + "\" is not a number");
  return negative ? -value : value;
}

std::string scenario_verbs_help() {
  std::string text = "Scenario commands:\n";
  for (const VerbShape& s : shapes) {
    std::string head = std::string("  ") + s.word + (*s.operands ? " " : "") + s.operands;
    text += head + std::string(head.size() < 35 ? 35 - head.size() : 1, ' ') + s.meaning + "\n";
  }
  return text;
}

std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory) {
  std::vector<ScenarioCommand> commands;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = "line " + std::to_string(number);
    const VerbShape* shape = nullptr;
    for (const VerbShape& s : shapes)
      if (w[0] == s.word) shape = &s;
    if (!shape) throw HostError(where + ": unknown command \"" + w[0] + "\"");
    ScenarioCommand command{shape->verb, number, {}, {}};
    size_t first_number = 1;
    if (shape->has_path) {
      if (w.size() != 2) throw HostError(where + ": " + w[0] + " takes one path");
      command.path = resolve(w[1], base_directory);
      first_number = 2;
    }
    size_t count = w.size() - first_number;
    if (count < shape->least_numbers || count > shape->most_numbers)
      throw HostError(where + ": " + w[0] + " takes " +
                      (shape->least_numbers == shape->most_numbers
                           ? std::to_string(shape->least_numbers)
                           : std::to_string(shape->least_numbers) + " to " + std::to_string(shape->most_numbers)) +
                      " numbers, got " + std::to_string(count));
    for (size_t i = first_number; i < w.size(); ++i) command.numbers.push_back(parse_number(w[i], where));
    bool names_variable = shape->verb == ScenarioVerb::set || shape->verb == ScenarioVerb::expect_var;
    if (names_variable && !(command.numbers[0] >= 1 && command.numbers[0] <= 4294967295.0 &&
                            command.numbers[0] == std::floor(command.numbers[0])))
      throw HostError(where + ": a variable is a whole number from 1 to 0xFFFFFFFF, got \"" + w[1] + "\"");
    commands.push_back(command);
  }
  return commands;
}

int32_t operand_s32(double value) {
  if (value <= -2147483648.0) return INT32_MIN;
  if (value >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(value);
}

uint32_t operand_u32(double value) {
  if (value < 0) return static_cast<uint32_t>(operand_s32(value));
  if (value >= 4294967295.0) return UINT32_MAX;
  return static_cast<uint32_t>(value);
}
