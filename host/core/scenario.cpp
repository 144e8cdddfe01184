/*
 * Turns the text of a scenario into a list of checked commands and prints the help for the
 * language. The shapes table drives both: parse_scenario looks up a line's first word there, then
 * takes the path and the numbers that row allows, and scenario_verbs_help prints the same rows.
 * Each number passes through parse_number for its spelling and check_operand for its range before
 * it is stored. The u32 and s32 accessors then hand a stored double back as an integer, checking
 * it once more. The first fault throws, so a caller gets the whole list or none of it.
 */
#include "scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "host_error.h"

namespace {

// What an operand accepts: a number within [low, high], whole or not.
struct OperandKind {
  double low, high;
  bool whole;
  bool hex;  // the range shown in hex in messages
};

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr OperandKind kVariable{1, 4294967295.0, true, true};
constexpr OperandKind kValue{-kLargest, kLargest, false, false};  // any number parse_number reads
constexpr OperandKind kId{0, 4294967295.0, true, true};  // an event, an event's value, a help id
constexpr OperandKind kInstallation{1, kMostInstallations, true, false};
constexpr OperandKind kTicks{1, 100000, true, false};
constexpr OperandKind kFacePoint{0, 2147483647.0, true, false};  // the face's bounds are checked as the command runs
constexpr OperandKind kChannel{0, 255, true, false};
constexpr OperandKind kTolerance{0, 255, false, false};
constexpr OperandKind kCursor{-2147483648.0, 2147483647.0, true, false};

struct Operand {
  const char* name;  // as --help and messages show it
  const OperandKind* kind;
};

// expect-pixel fills all six places. A verb with more operands needs this raised first.
constexpr size_t kMostOperands = 6;

// One row of the language. Places in numbers that a row leaves out are zero-initialised, and that
// null name marks the end of the list.
struct VerbShape {
  const char* word;
  ScenarioVerb verb;
  const char* path;  // the name of the path operand before the numbers, or null
  size_t least;      // numbers that must be given; the rest may be left off
  Operand numbers[kMostOperands];
  const char* meaning;
};

constexpr Operand kX{"X", &kFacePoint}, kY{"Y", &kFacePoint};
constexpr Operand kR{"R", &kChannel}, kG{"G", &kChannel}, kB{"B", &kChannel}, kTol{"TOL", &kTolerance};
constexpr Operand kVar{"VAR", &kVariable}, kVarValue{"VALUE", &kValue};

// Parser and help both read this table, so a new verb needs its row here as well as its
// enumerator. Optional operands have to come last, because least counts from the front.
constexpr VerbShape shapes[] = {
    {"load", ScenarioVerb::load, "PATH", 0, {}, "load this module (the last unloaded), install 1"},
    {"install", ScenarioVerb::install, nullptr, 1, {{"N", &kInstallation}},
     "install installation N (1 to 16) as well"},
    {"use", ScenarioVerb::use, nullptr, 1, {{"N", &kInstallation}}, "tick, click and expect on installation N"},
    {"kill", ScenarioVerb::kill, nullptr, 0, {{"N", &kInstallation}}, "gauge_kill of installation N (default: in use)"},
    {"unload", ScenarioVerb::unload, nullptr, 0, {}, "kill all, module_deinit, unload the module"},
    {"set", ScenarioVerb::set, nullptr, 2, {kVar, kVarValue}, "set a variable in the model"},
    {"tick", ScenarioVerb::tick, nullptr, 0, {{"N", &kTicks}}, "N frames (1): update, generate, draw"},
    {"click", ScenarioVerb::click, nullptr, 2, {kX, kY}, "click at a face pixel, through the mouse list"},
    {"expect-event", ScenarioVerb::expect_event, nullptr, 2, {{"ID", &kId}, {"VALUE", &kId}},
     "the next unconsumed event is this one"},
    {"expect-no-event", ScenarioVerb::expect_no_event, nullptr, 0, {}, "every logged event is consumed"},
    {"expect-var", ScenarioVerb::expect_var, nullptr, 2, {kVar, kVarValue}, "the model holds this value (within 1e-9)"},
    {"expect-pixel", ScenarioVerb::expect_pixel, nullptr, 5,
     {kX, kY, kR, kG, kB, kTol}, "the frame shows this colour, within TOL (0)"},
    {"expect-not-pixel", ScenarioVerb::expect_not_pixel, nullptr, 5,
     {kX, kY, kR, kG, kB, kTol}, "the frame shows another colour"},
    {"render", ScenarioVerb::render, "PATH.png", 0, {}, "write the last frame at scale 1"},
    {"expect-cursor", ScenarioVerb::expect_cursor, nullptr, 3, {kX, kY, {"N", &kCursor}},
     "the cursor number at a face pixel"},
    {"expect-help", ScenarioVerb::expect_help, nullptr, 3, {kX, kY, {"ID", &kId}}, "the help id at a face pixel"},
    {"catalogue", ScenarioVerb::catalogue, "FILE", 0, {}, "merge a catalogue file over the model's (catalogue --help)"},
};

// Counts up to the first null name. The bound is tested before the name is read, since a row with
// six operands has no null entry to stop at.
size_t operand_count(const VerbShape& shape) {
  size_t count = 0;
  while (count < kMostOperands && shape.numbers[count].name) ++count;
  return count;
}

// "X Y R G B [TOL]", "PATH", "[N]"
std::string operand_names(const VerbShape& shape) {
  std::string text = shape.path ? shape.path : "";
  for (size_t i = 0; i < operand_count(shape); ++i) {
    if (!text.empty()) text += ' ';
    // Operands from index least onward are the optional ones and get brackets: expect-pixel has
    // least 5, so its sixth shows as [TOL].
    text += i < shape.least ? std::string(shape.numbers[i].name) : std::string("[") + shape.numbers[i].name + "]";
  }
  return text;
}

// Bounds up to 9 stay decimal even in a hex range, so a variable's range starts at a plain 1 and
// only its upper end is shown in hex. Fifteen significant digits are enough to print 2147483647 in
// full.
std::string bound_text(double bound, bool in_hex) {
  if (in_hex && bound > 9) return hex(static_cast<uint64_t>(bound));
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", bound);
  return text;
}

// Refuses a number the operand does not accept, naming the operand and the word.
void check_operand(const Operand& operand, double value, const std::string& word, const std::string& what) {
  const OperandKind& k = *operand.kind;
  // A whole-number operand may still be written with a fraction or exponent that comes to a whole
  // value: 2.0 and 1e3 pass, 2.5 does not.
  if (value >= k.low && value <= k.high && (!k.whole || value == std::floor(value))) return;
  throw HostError(what + " " + operand.name + " must be " + (k.whole ? "a whole number" : "a number") + " from " +
                  bound_text(k.low, k.hex) + " to " + bound_text(k.high, k.hex) + ", got \"" + word + "\"");
}

// Puts the base directory before a relative path: a.png with base runs becomes runs/a.png. A
// leading slash or backslash, or a colon as second character (a drive letter), marks a path to be
// left alone.
std::string resolve(const std::string& path, const std::string& base) {
  bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  if (absolute || base.empty()) return path;
  return base + "/" + path;
}

}  // namespace

// Takes the sign off first and puts it back at the end, so that hex can be negative too: -0x10
// gives -16. The rest must be used up to its last character, or the word is refused.
double parse_number(const std::string& word, const std::string& what) {
  if (word.empty()) throw HostError(what + ": a number is missing");
  bool negative = word[0] == '-';
  std::string digits = negative || word[0] == '+' ? word.substr(1) : word;
  // strtod and strtoull set errno on a range error but do not clear it on success, so an old
  // ERANGE would make a good number look out of range.
  errno = 0;
  char* end = nullptr;
  double value;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    unsigned long long v = std::strtoull(digits.c_str() + 2, &end, 16);
    value = static_cast<double>(v);
    // 0x and sixteen digits, the most that 64 bits hold, make 18 characters. Anything longer is
    // refused by its length, leading zeros included.
    if (digits.size() > 18) errno = ERANGE;
  } else {
    value = std::strtod(digits.c_str(), &end);
    // strtod would also accept inf, nan, leading blanks and a second sign. Requiring a digit or a
    // point first shuts these out.
    if (!digits.empty() && !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) end = nullptr;
  }
  // The test against the start catches a lone sign: nothing is left to read, so end already stands
  // on the terminating zero and *end alone would pass it.
  if (!end || *end != 0 || end == digits.c_str() || errno == ERANGE || !std::isfinite(value))
    throw HostError(what + ": \"" + word + "\" is not a number");
  return negative ? -value : value;
}

std::string scenario_verbs_help() {
  std::string text = "Scenario commands:\n";
  for (const VerbShape& s : shapes) {
    std::string operands = operand_names(s);
    std::string head = std::string("  ") + s.word + (operands.empty() ? "" : " ") + operands;
    // Meanings line up after 35 characters: a head of 10, as for tick, gets 25 spaces. A head of
    // 35 or more still gets one.
    text += head + std::string(head.size() < 35 ? 35 - head.size() : 1, ' ') + s.meaning + "\n";
  }
  return text;
}

std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory) {
  std::vector<ScenarioCommand> commands;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The comment is cut before the line is split, so a # ends the line even in the middle of a
    // word, and a path cannot contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank and comment lines yield no command but have already been counted, so the numbers in
    // messages match the file.
    if (w.empty()) continue;
    const std::string where = "line " + std::to_string(number);
    const VerbShape* shape = nullptr;
    for (const VerbShape& s : shapes)
      if (w[0] == s.word) shape = &s;
    if (!shape) throw HostError(where + ": unknown command \"" + w[0] + "\"");
    ScenarioCommand command{shape->verb, number, {}, {}};
    size_t first_number = 1;
    if (shape->path) {
      // Words are split at blanks, so a path with a space in it arrives as several words and is
      // refused here.
      if (w.size() != 2) throw HostError(where + ": " + w[0] + " takes one path");
      command.path = resolve(w[1], base_directory);
      first_number = 2;
    }
    // Neither branch can make this wrap below zero: the line has at least its command word, and a
    // path verb has exactly two words by now.
    size_t count = w.size() - first_number, most = operand_count(*shape);
    if (count < shape->least || count > most)
      throw HostError(where + ": " + w[0] + " takes " +
                      (shape->least == most ? std::to_string(most)
                                            : std::to_string(shape->least) + " to " + std::to_string(most)) +
                      " numbers, got " + std::to_string(count));
    for (size_t i = 0; i < count; ++i) {
      const std::string& word = w[first_number + i];
      double value = parse_number(word, where);
      check_operand(shape->numbers[i], value, word, where + ": " + w[0]);
      // Optional operands left off are not filled in. The length of numbers tells whoever runs the
      // command how many were given.
      command.numbers.push_back(value);
    }
    commands.push_back(command);
  }
  return commands;
}

// The condition is written as a negated conjunction so that a NaN fails it too. It comes before
// the cast because converting a double outside the target's range is undefined. An index past the
// operands given throws std::out_of_range from at().
uint32_t ScenarioCommand::u32(size_t i) const {
  double v = numbers.at(i);
  if (!(v >= 0 && v <= 4294967295.0 && v == std::floor(v)))
    throw std::logic_error("scenario operand " + std::to_string(i) + " is not a whole u32");
  return static_cast<uint32_t>(v);
}

int32_t ScenarioCommand::s32(size_t i) const {
  double v = numbers.at(i);
  if (!(v >= -2147483648.0 && v <= 2147483647.0 && v == std::floor(v)))
    throw std::logic_error("scenario operand " + std::to_string(i) + " is not a whole s32");
  return static_cast<int32_t>(v);
}
