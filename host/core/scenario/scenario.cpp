#include "scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "base/file_paths.h"
#include "base/host_error.h"
#include "base/line_words.h"
#include "base/number_text.h"
#include "base/text_lines.h"

namespace {

// What an operand accepts, and what a command checks as it runs.
struct OperandKind {
  NumberRange range;
  // Only the help prints this. The parser checks range alone, so a bound described here has to be
  // enforced by the code that runs the command.
  const char* also;  // a further bound, for --help; or null
};

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr OperandKind kVariable{kVariableNumbers, nullptr};
constexpr OperandKind kValue{{-kLargest, kLargest, false, false}, nullptr};  // any number parse_number reads
constexpr OperandKind kId{{0, 4294967295.0, true, true}, nullptr};  // an event, an event's value, a help id
constexpr OperandKind kInstallation{{1, kMostInstallations, true, false}, nullptr};
constexpr OperandKind kTicks{{1, 100000, true, false}, nullptr};
constexpr OperandKind kFacePoint{{0, 2147483647.0, true, false},
                                 "inside the face; after a panel line, the panel's or GAUGE's face"};
constexpr OperandKind kChannel{{0, 255, true, false}, nullptr};
constexpr OperandKind kTolerance{{0, 255, false, false}, nullptr};
constexpr OperandKind kCursor{{-2147483648.0, 2147483647.0, true, false}, nullptr};
constexpr OperandKind kScaleTolerance{{0, kLargest, false, false}, "in the scale's units"};
constexpr OperandKind kDialDegrees{{0, 360, false, false}, "clockwise from straight up, as a dial is read"};
constexpr OperandKind kDegreeTolerance{{0, 180, false, false}, nullptr};

struct Operand {
  const char* name;  // as --help and messages show it
  const OperandKind* kind;
};

constexpr size_t kMostOperands = 6;

struct VerbShape {
  const char* word;
  ScenarioVerb verb;
  const char* path;  // the name of the path operand before the numbers, or null
  size_t least;      // numbers that must be given; the rest may be left off
  Operand numbers[kMostOperands];
  const char* meaning;
  const char* text = nullptr;  // the name of a quoted-text operand after the numbers, or null
  const char* rest = nullptr;  // the name of a command that may follow the numbers, or null
  bool path_optional = false;  // a bare word takes the module run's --module names
  bool gauge_first = false;    // a panel gauge's NAME may come before the numbers
  bool more = false;           // the last number may be followed by more of its kind
  bool names_needle = false;   // bitmap=N and needle=K may name one needle of several
};

constexpr Operand kX{"X", &kFacePoint}, kY{"Y", &kFacePoint};
constexpr Operand kR{"R", &kChannel}, kG{"G", &kChannel}, kB{"B", &kChannel}, kTol{"TOL", &kTolerance};
constexpr Operand kVar{"VAR", &kVariable}, kVarValue{"VALUE", &kValue};

constexpr VerbShape shapes[] = {
    {"load", ScenarioVerb::load, "[PATH]", 0, {}, "load this module (run's --module FILE without one), install 1",
     nullptr, nullptr, true},
    {"install", ScenarioVerb::install, nullptr, 1, {{"N", &kInstallation}},
     "install installation N as well"},
    {"use", ScenarioVerb::use, nullptr, 1, {{"N", &kInstallation}}, "tick, click and expect on installation N"},
    {"kill", ScenarioVerb::kill, nullptr, 0, {{"N", &kInstallation}}, "gauge_kill of installation N (default: in use)"},
    {"unload", ScenarioVerb::unload, nullptr, 0, {}, "kill all, module_deinit, unload the module"},
    {"set", ScenarioVerb::set, nullptr, 2, {kVar, kVarValue}, "set a variable in the model"},
    {"sweep", ScenarioVerb::sweep, nullptr, 4, {kVar, {"FROM", &kValue}, {"TO", &kValue}, {"FRAMES", &kTicks}},
     "set VAR before each of the next FRAMES frames, FROM on the first to TO on the last in even steps"},
    {"set-frames", ScenarioVerb::set_frames, nullptr, 2, {kVar, kVarValue},
     "set VAR before each of the next frames, a VALUE each, in order", nullptr, nullptr, false, false, true},
    {"tick", ScenarioVerb::tick, nullptr, 0, {{"N", &kTicks}}, "N frames (1): update, generate, draw"},
    {"click", ScenarioVerb::click, nullptr, 2, {kX, kY}, "click at a face pixel, through the mouse list", nullptr, nullptr, false,
     true},
    {"repeat", ScenarioVerb::repeat, nullptr, 1, {{"N", &kTicks}},
     "the lines up to its end N times; with a command after N, that command N times", nullptr, "[COMMAND...]"},
    {"end", ScenarioVerb::end, nullptr, 0, {}, "ends the lines of the repeat above"},
    {"send-event", ScenarioVerb::send_event, nullptr, 2, {{"ID", &kId}, {"VALUE", &kId}},
     "the model acts on an event sent from outside the gauges (logged, consumed)"},
    {"expect-event", ScenarioVerb::expect_event, nullptr, 2, {{"ID", &kId}, {"VALUE", &kId}},
     "the next unconsumed event is this one"},
    {"drop-events", ScenarioVerb::drop_events, nullptr, 0, {}, "every event logged so far counts as consumed"},
    {"expect-no-event", ScenarioVerb::expect_no_event, nullptr, 0, {}, "every logged event is consumed"},
    {"expect-var", ScenarioVerb::expect_var, nullptr, 2, {kVar, kVarValue}, "the model holds this value (within 1e-9)"},
    {"expect-pixel", ScenarioVerb::expect_pixel, nullptr, 5,
     {kX, kY, kR, kG, kB, kTol}, "the frame shows this colour, within TOL (0)", nullptr, nullptr, false, true},
    {"expect-not-pixel", ScenarioVerb::expect_not_pixel, nullptr, 5,
     {kX, kY, kR, kG, kB, kTol}, "the frame shows another colour", nullptr, nullptr, false, true},
    {"render", ScenarioVerb::render, "PATH.png", 0, {}, "write the last frame (a panel's picture) at scale 1"},
    {"expect-cursor", ScenarioVerb::expect_cursor, nullptr, 3, {kX, kY, {"N", &kCursor}},
     "the cursor number at a face pixel", nullptr, nullptr, false, true},
    {"expect-help", ScenarioVerb::expect_help, nullptr, 3, {kX, kY, {"ID", &kId}}, "the help id at a face pixel",
     nullptr, nullptr, false, true},
    {"expect-text", ScenarioVerb::expect_text, nullptr, 2, {kX, kY},
     "the string whose box holds the point shows exactly TEXT", "\"TEXT\"", nullptr, false, true},
    {"expect-needle", ScenarioVerb::expect_needle, nullptr, 2, {kVar, kVarValue, {"WITHIN", &kScaleTolerance}},
     "the needle of VAR points at VALUE on its scale, within WITHIN (0)", nullptr, nullptr, false, true, false, true},
    {"expect-needle-angle", ScenarioVerb::expect_needle_angle, nullptr, 2,
     {kVar, {"DEGREES", &kDialDegrees}, {"WITHIN", &kDegreeTolerance}},
     "the needle of VAR points DEGREES round its dial, within WITHIN (0)", nullptr, nullptr, false, true, false, true},
    {"catalogue", ScenarioVerb::catalogue, "FILE", 0, {}, "merge a catalogue file over the model's (catalogue --help)"},
    {"panel", ScenarioVerb::panel, "FILE.panel", 0, {}, "unload, then load a panel file's gauges, each installed once"},
};

// The words that name one needle of several: KEY=NUMBER.
constexpr OperandKind kNeedleBitmap{{0, 4294967295.0, true, true}, "the needle's resource_id, as inspect shows it"};
constexpr OperandKind kNeedlePlace{{1, 2147483647.0, true, false},
                                   "the Kth of the needles showing VAR, in the order inspect lists them"};
struct NeedleKey {
  const char* word;
  const char* name;
  const OperandKind* kind;
};
constexpr NeedleKey needle_keys[] = {{"bitmap", "BITMAP", &kNeedleBitmap}, {"needle", "K", &kNeedlePlace}};

// The limit is tested before the entry is read, because the expect-pixel row fills all six places
// and has no null name after them.
size_t operand_count(const VerbShape& shape) {
  size_t count = 0;
  while (count < kMostOperands && shape.numbers[count].name) ++count;
  return count;
}

// "X Y R G B [TOL]", "PATH", "[N]"
std::string operand_names(const VerbShape& shape) {
  std::string text = shape.path ? shape.path : shape.gauge_first ? "[GAUGE]" : "";
  for (size_t i = 0; i < operand_count(shape); ++i) {
    if (!text.empty()) text += ' ';
    text += i < shape.least ? std::string(shape.numbers[i].name) : std::string("[") + shape.numbers[i].name + "]";
  }
  if (shape.more) text += "...";
  if (shape.names_needle) text += " [bitmap=BITMAP] [needle=K]";
  if (shape.text) text += std::string(text.empty() ? "" : " ") + shape.text;
  if (shape.rest) text += std::string(text.empty() ? "" : " ") + shape.rest;
  return text;
}

// "no number", "1 number", "3 numbers"
std::string count_text(size_t count, const std::string& noun) {
  if (count == 0) return "no " + noun;
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Every operand kind some verb takes, in the order the verbs first name them.
std::vector<const OperandKind*> operand_kinds_in_use() {
  std::vector<const OperandKind*> kinds;
  for (const VerbShape& s : shapes)
    for (size_t i = 0; i < operand_count(s); ++i)
      if (std::find(kinds.begin(), kinds.end(), s.numbers[i].kind) == kinds.end()) kinds.push_back(s.numbers[i].kind);
  return kinds;
}

// The operands of one kind as --help names them: "VAR", or "N of install,
// use, kill" where an operand of another kind has the same name.
std::string operands_of_kind(const OperandKind& kind) {
  struct Named {
    std::string name;
    std::vector<std::string> verbs;
  };
  std::vector<Named> named;
  for (const VerbShape& s : shapes)
    for (size_t i = 0; i < operand_count(s); ++i) {
      if (s.numbers[i].kind != &kind) continue;
      auto it = std::find_if(named.begin(), named.end(), [&](const Named& n) { return n.name == s.numbers[i].name; });
      if (it == named.end()) it = named.insert(named.end(), {s.numbers[i].name, {}});
      if (it->verbs.empty() || it->verbs.back() != s.word) it->verbs.emplace_back(s.word);
    }
  auto shared = [&](const std::string& name) {
    for (const VerbShape& s : shapes)
      for (size_t i = 0; i < operand_count(s); ++i)
        if (s.numbers[i].name == name && s.numbers[i].kind != &kind) return true;
    return false;
  };
  // The names of this kind alone first, so that "of VERB, VERB" ends the
  // line: "FROM, TO, VALUE of set, expect-var".
  std::stable_partition(named.begin(), named.end(), [&](const Named& n) { return !shared(n.name); });
  std::string text;
  for (const Named& n : named) {
    text += (text.empty() ? "" : ", ") + n.name;
    if (!shared(n.name)) continue;
    for (size_t v = 0; v < n.verbs.size(); ++v) text += (v ? ", " : " of ") + n.verbs[v];
  }
  return text;
}

// A line's words (line_words.h), a quoted one keeping its opening quote so
// that it is told from a bare word.
std::vector<std::string> words_of(std::string_view line, const std::string& where) {
  std::vector<std::string> words;
  for (LineWord& w : line_words(line, where)) words.push_back(w.quoted() ? "\"" + w.text : std::move(w.text));
  return words;
}

// Reliable because words_of ends a bare word at a quote, so only a quoted text can start with one.
bool is_quoted(const std::string& word) { return !word.empty() && word[0] == '"'; }

}  // namespace

std::string scenario_verbs_help() {
  // One line of help: its head, then what it says from column 36.
  auto row = [](std::string& text, const std::string& head, const std::string& says) {
    text.append(head).append(head.size() < 35 ? 35 - head.size() : 1, ' ').append(says).append("\n");
  };
  std::string text = "Scenario commands:\n";
  for (const VerbShape& s : shapes) {
    std::string operands = operand_names(s);
    row(text, std::string("  ") + s.word + (operands.empty() ? "" : " ") + operands, s.meaning);
  }
  text += "Operands (decimal, or unsigned 0x hex up to 0xFFFFFFFFFFFFFFFF):\n";
  for (const OperandKind* kind : operand_kinds_in_use())
    row(text, "  " + operands_of_kind(*kind), range_text(kind->range) + (kind->also ? std::string(", ") + kind->also : ""));
  text += "Where several needles show VAR, one of them:\n";
  for (const NeedleKey& key : needle_keys)
    row(text, std::string("  ") + key.word + "=" + key.name, range_text(key.kind->range) + ", " + key.kind->also);
  return text;
}

namespace {

const VerbShape* shape_of(const std::string& word) {
  for (const VerbShape& s : shapes)
    if (word == s.word) return &s;
  return nullptr;
}

// Reads a file's lines into commands, unrolling its repeats as it goes.
class ScenarioReader {
 public:
  ScenarioReader(const std::string& base_directory, const std::string& file)
      : base_directory_(base_directory), file_(file) {}

  void line(std::string_view text, int number) {
    number_ = number;
    std::vector<std::string> w = words_of(text, where());
    if (w.empty()) return;
    const VerbShape* shape = shape_of(w[0]);
    if (!shape) refuse("unknown command \"" + w[0] + "\"");
    if (shape->verb == ScenarioVerb::end) {
      command_of(*shape, w);  // no operands
      if (open_.empty()) refuse("end closes no repeat");
      Repeat block = open_.back();
      open_.pop_back();
      repeat_from(block.first, block.times, block.line);
      return;
    }
    if (shape->verb != ScenarioVerb::repeat) {
      commands_.push_back(command_of(*shape, w));
      return;
    }
    ScenarioCommand count = command_of(*shape, {w.begin(), w.size() > 1 ? w.begin() + 2 : w.end()});
    if (w.size() <= 2) {
      open_.push_back({commands_.size(), count.s32(0), number});
      return;
    }
    const VerbShape* repeated = shape_of(w[2]);
    if (!repeated) refuse("unknown command \"" + w[2] + "\" after repeat N");
    if (repeated->verb == ScenarioVerb::repeat || repeated->verb == ScenarioVerb::end)
      refuse("repeat N repeats one command on its line, not " + w[2] + "; write a repeat N line and its end");
    size_t first = commands_.size();
    commands_.push_back(command_of(*repeated, {w.begin() + 2, w.end()}));
    repeat_from(first, count.s32(0), number);
  }

  std::vector<ScenarioCommand> finish() {
    if (!open_.empty()) {
      number_ = open_.back().line;
      refuse("repeat has no end line");
    }
    return std::move(commands_);
  }

 private:
  struct Repeat {
    size_t first;  // its first command
    int times;
    int line;
  };

  std::string where() const {
    return file_.empty() ? "line " + std::to_string(number_) : file_ + ":" + std::to_string(number_);
  }
  [[noreturn]] void refuse(const std::string& why) const { throw HostError(where() + ": " + why); }

  // The commands from `first` on, played `times` in all.
  void repeat_from(size_t first, int times, int line) {
    size_t length = commands_.size() - first;
    if (double(first) + double(length) * times > double(kMostScenarioCommands)) {
      number_ = line;
      refuse("repeat makes the scenario longer than " + std::to_string(kMostScenarioCommands) + " commands");
    }
    for (int copy = 1; copy < times; ++copy)
      for (size_t i = 0; i < length; ++i) commands_.push_back(commands_[first + i]);
  }

  // One command from its words, the verb first.
  ScenarioCommand command_of(const VerbShape& shape, std::vector<std::string> w) const {
    if (commands_.size() >= kMostScenarioCommands)
      refuse("the scenario holds more than " + std::to_string(kMostScenarioCommands) + " commands");
    ScenarioCommand command{shape.verb, number_, {}, {}, {}, {}, {}};
    if (shape.text) {
      if (w.size() < 2 || !is_quoted(w.back())) refuse(w[0] + " ends with a quoted text");
      command.text = w.back().substr(1);
      w.pop_back();
    }
    // A path may stand in quotes, to hold spaces.
    bool quoted_path = shape.path && w.size() > 1 && is_quoted(w[1]);
    if (quoted_path) w[1].erase(0, 1);
    for (size_t i = quoted_path ? 2 : 1; i < w.size(); ++i)
      if (is_quoted(w[i])) refuse(w[0] + " takes no quoted text");
    if (shape.names_needle) take_needle_keys(w, command);
    // A name with the numbers after it; a name alone in their place is a
    // number misspelt.
    if (shape.gauge_first && w.size() > 1 && is_entry_name(w[1]) && w.size() - 2 >= shape.least) {
      command.gauge = w[1];
      w.erase(w.begin() + 1);
    }
    size_t first_number = 1;
    if (shape.path) {
      bool bare = w.size() == 1 && shape.path_optional;
      if (w.size() != 2 && !bare) refuse(w[0] + " takes one path, got " + count_text(w.size() - 1, "word"));
      if (!bare && w[1].empty()) refuse(w[0] + " takes one path, got an empty one");
      if (!bare) command.path = resolve_path(w[1], base_directory_), command.path_as_written = w[1];
      first_number = bare ? 1 : 2;
    }
    size_t count = w.size() - first_number, most = operand_count(shape);
    if (count < shape.least || (count > most && !shape.more))
      refuse(w[0] + " takes " +
             (shape.more ? std::to_string(shape.least) + " numbers or more"
              : shape.least == most ? count_text(most, "number")
                                    : std::to_string(shape.least) + " to " + std::to_string(most) + " numbers") +
             ", got " + std::to_string(count));
    for (size_t i = 0; i < count; ++i) {
      const std::string& word = w[first_number + i];
      const Operand& operand = shape.numbers[std::min(i, most - 1)];
      const std::string label = w[0] + " " + operand.name;
      double value = 0;
      try {
        value = parse_number(word, label);
      } catch (const HostError& e) {
        throw HostError(where() + ": " + e.what());
      }
      if (!in_range(value, operand.kind->range)) require_in_range(value, operand.kind->range, where() + ": " + label, word);
      command.numbers.push_back(value);
    }
    return command;
  }

  // Takes the words bitmap=N and needle=K out of `w` into the command.
  void take_needle_keys(std::vector<std::string>& w, ScenarioCommand& command) const {
    for (size_t i = 1; i < w.size();) {
      size_t equals = w[i].find('=');
      if (equals == std::string::npos) {
        ++i;
        continue;
      }
      std::string word = w[i].substr(0, equals), number = w[i].substr(equals + 1);
      const NeedleKey* key = nullptr;
      for (const NeedleKey& k : needle_keys)
        if (word == k.word) key = &k;
      if (!key) refuse(w[0] + " names a needle with bitmap=BITMAP or needle=K, got \"" + w[i] + "\"");
      bool bitmap = key->kind == &kNeedleBitmap;
      if (bitmap ? command.names_bitmap : command.needle_place != 0) refuse(w[0] + " takes " + key->word + "= once");
      const std::string label = w[0] + " " + key->word + "=" + key->name;
      double value = 0;
      try {
        value = parse_number(number, label);
      } catch (const HostError& e) {
        throw HostError(where() + ": " + e.what());
      }
      if (!in_range(value, key->kind->range)) require_in_range(value, key->kind->range, where() + ": " + label, number);
      if (bitmap) {
        command.needle_bitmap = static_cast<uint32_t>(value);
        command.names_bitmap = true;
      } else {
        command.needle_place = static_cast<uint32_t>(value);
      }
      w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  const std::string& base_directory_;
  const std::string& file_;
  int number_ = 0;
  std::vector<ScenarioCommand> commands_;
  std::vector<Repeat> open_;
};

}  // namespace

std::vector<ScenarioCommand> parse_scenario(const std::string& text, const std::string& base_directory,
                                            const std::string& file) {
  ScenarioReader reader(base_directory, file);
  TextLines lines(text);
  for (std::string_view line; lines.next(line);) reader.line(line, lines.number());
  return reader.finish();
}

// Operands are stored as doubles, which hold each 32-bit integer exactly, so the cast loses
// nothing once the check has passed. A fractional value such as a TOL of 2.5 throws, and an
// operand that was left off makes at() throw std::out_of_range.
uint32_t ScenarioCommand::u32(size_t i) const {
  double v = numbers.at(i);
  if (!(v >= 0 && v <= 4294967295.0 && v == std::floor(v)))
    throw std::logic_error("scenario operand " + std::to_string(i) + " is not a whole u32");
  return static_cast<uint32_t>(v);
}

// The signed counterpart, needed for cursor numbers, which may be negative. The test is negated so
// that a NaN is refused as well, and precedes a cast that is undefined outside the type's range.
int32_t ScenarioCommand::s32(size_t i) const {
  double v = numbers.at(i);
  if (!(v >= -2147483648.0 && v <= 2147483647.0 && v == std::floor(v)))
    throw std::logic_error("scenario operand " + std::to_string(i) + " is not a whole s32");
  return static_cast<int32_t>(v);
}
