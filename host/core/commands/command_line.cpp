#include "commands/command_line.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "base/host_error.h"
#include "base/number_text.h"
#include "scenario/scenario.h"

namespace {

// The three numbers are the low bound, the high bound and the default, and count only for options
// of kind whole; other kinds leave them 0. The bool says whether the option is required.
constexpr OptionSpec set_option = {
    "--set", "VAR=VALUE", OptionKind::setting, 0, 0, 0, false,
    "set variable VAR to VALUE before the first frame"};
constexpr OptionSpec settings_option = {
    "--settings", "FILE", OptionKind::text, 0, 0, 0, false,
    "set the variables of FILE's `set VAR VALUE` lines first; --set overrides them"};

// Kind texts makes every use add a file and keeps the order given, which matters because a later
// file replaces entries of an earlier one.
constexpr OptionSpec catalogue_option = {
    "--catalogue", "FILE", OptionKind::texts, 0, 0, 0, false,
    "merge catalogue FILE's variables and events over the built-in set (repeatable, in order)"};

constexpr OptionSpec inspect_options[] = {
    catalogue_option,
    {"--allow", "WARNING", OptionKind::texts, 0, 0, 0, false,
     "the records mean what warning WARNING says: it is not printed (repeatable)"},
};

// The shared options are copied into each command's array. The parser tells options apart by the
// address of their entry, so that address means something only within one command.
constexpr OptionSpec render_options[] = {
    {"-o", "OUT.png", OptionKind::text, 0, 0, 0, true, "where to write the frame"},
    settings_option,
    set_option,
    {"--scale", "N", OptionKind::whole, 1, 16, 1, false, "draw each face pixel N x N"},
    catalogue_option,
};

constexpr OptionSpec run_options[] = {
    {"--module", "FILE", OptionKind::text, 0, 0, 0, false, "the module a `load` line without a path loads"},
    catalogue_option,
    {"--record", "DIR", OptionKind::text, 0, 0, 0, false,
     "write every frame drawn into DIR as frame-0001.png, frame-0002.png, ..."},
    {"--scale", "N", OptionKind::whole, 1, 16, 1, false, "draw each face pixel of a recorded frame N x N"},
};

constexpr OptionSpec bench_options[] = {
    {"--frames", "N", OptionKind::whole, 1, 100000000, 2000, false, "time N frames"},
    settings_option,
    set_option,
    {"--sweep", "VAR=STEP", OptionKind::setting, 0, 0, 0, false,
     "add STEP to VAR before every frame, so that what it moves is drawn anew"},
    {"--gauges", "N", OptionKind::whole, 0, 100000, 0, false, "of a panel, time only its first N gauges (0: all)"},
    {"--name", "NAME", OptionKind::text, 0, 0, 0, false, "the run's name in the report"},
    catalogue_option,
};

// At least 2 cycles, because each frame is held against the first cycle's and growth needs
// something to be compared with.
constexpr OptionSpec soak_options[] = {
    {"--cycles", "N", OptionKind::whole, 2, 100000000, 1000, false, "run N cycles"},
    settings_option,
    set_option,
    {"--scenario", "FILE", OptionKind::text, 0, 0, 0, false,
     "play scenario FILE before the cycles and again after them"},
    catalogue_option,
};

constexpr OptionSpec catalogue_options[] = {catalogue_option};

constexpr OptionSpec bitmaps_options[] = {
    {"--transparent", "", OptionKind::flag, 0, 0, 0, false,
     "write pure black as fully transparent pixels, not as opaque black"},
};

constexpr const char* module_operand[] = {"MODULE"};
constexpr const char* scenario_operand[] = {"SCENARIO"};
constexpr const char* module_and_folder[] = {"MODULE", "DIR"};

constexpr OptionSpec view_options[] = {
    {"--scale", "N", OptionKind::whole, 1, 8, 1, false, "show each face pixel N x N"},
    catalogue_option,
};

constexpr CommandSpec commands[] = {
    {CommandId::inspect, "inspect", module_operand, "print and validate every record of a module",
     "Validates every record of MODULE and prints them as a tree: linkage, import\n"
     "table, gauge header, every element with every field, variables, scale\n"
     "tables, failure lists, the mouse list (read by installing the gauge),\n"
     "bitmap resources with their sizes and the version strings; then the\n"
     "simulator variables and events the gauge uses, with what the catalogue\n"
     "says of each and where that was stated. A MODULE whose name ends in\n"
     "\".panel\" is a panel file: each gauge on it, by its name, with its module,\n"
     "place and scale, and the variables and events it uses.\n"
     "Then it checks what the host would draw without a word but an author\n"
     "rarely means, and says it on standard error, naming the record: an error\n"
     "(exit code 1) where the records cannot be right, a mouse area or string\n"
     "box with no pixel on the face, a scale table whose values turn back or\n"
     "with a mark on the needle's pivot; a warning where they may be meant:\n"
     "mouse-area-past-face, string-box-past-face (some of it off the face),\n"
     "scale-turns-back (the needle turns back while its value runs on).\n",
     inspect_options},
    {CommandId::render, "render", module_operand, "draw one frame of the gauge into a PNG",
     "Loads and installs MODULE, sets the variables, draws one frame (update,\n"
     "generate, draw) and writes it as a PNG. A MODULE whose name ends in\n"
     "\".panel\" is a panel file: every gauge's frame, composed on the panel.\n",
     render_options},
    {CommandId::watch, "watch", module_operand, "draw the frame again whenever the module is rebuilt",
     "Draws the frame into OUT.png as render does, then waits, and draws it anew\n"
     "whenever the module file is rebuilt or the settings or a catalogue file\n"
     "changes, until stopped (Ctrl+C). Each picture starts afresh, as a render\n"
     "does; it replaces OUT.png whole. Prints one line per picture, or why it\n"
     "was not drawn (the module does not load, a settings line is wrong), and\n"
     "then OUT.png stays as it was. A module file is taken once it has stood\n"
     "still for a quarter of a second and holds a whole module, as view does.\n"
     "A MODULE whose name ends in \".panel\" is a panel file: its picture, drawn\n"
     "again when any module it names is rebuilt or the panel file, one of its\n"
     "catalogues or its background changes.\n",
     render_options},
    {CommandId::run, "run", scenario_operand, "run a scenario file",
     "Runs a scenario file: one command per line, # comments, numbers decimal or\n"
     "0x hex, paths relative to the scenario file; no control character but tab\n"
     "and CR. A line that cannot be read stops the run before it starts and says\n"
     "which, as does a set, sweep or set-frames of a variable no catalogue in use\n"
     "at its line declares. `repeat N` ... `end` plays lines N times, `repeat N\n"
     "COMMAND` one command; sweep and set-frames set a variable before each\n"
     "next frame. A failed expectation prints its line, expected and got; the run\n"
     "goes on and exits 1 at the end. Any other fault (a module that does not\n"
     "load, a point outside the face, a file that cannot be written) stops the\n"
     "run at its line, FILE:LINE: what. A `panel FILE.panel` line loads a panel;\n"
     "after it, points are the panel's, or a gauge's own after its name.\n"
     "With --record DIR every frame of every tick is written into DIR, numbered\n"
     "in the order drawn (on a panel, the panel's picture); scripts/lib/animate\n"
     "makes an animated GIF of them. DIR is made when missing, and must hold\n"
     "nothing but the frames of an earlier recording, which are removed first.\n"
     "A run that stops removes the frames it wrote and any folder it made.\n",
     run_options},
    {CommandId::bench, "bench", module_operand, "time frames against the pixel-copy floor",
     "Loads and installs MODULE, sets the variables, then times N frames\n"
     "(update, generate, draw) and, in the same run, the floor: copying every\n"
     "drawn element's pixels once into the frame. Prints a plain report and one\n"
     "machine-readable line per figure:\n"
     "  bench <module> <figure> <value>\n"
     "A MODULE whose name ends in \".panel\" is a panel file: a frame is every\n"
     "gauge's frame and composing the panel where pictures changed; the floor\n"
     "every gauge's floor and each changed canvas copied once onto the panel.\n",
     bench_options},
    {CommandId::soak, "soak", module_operand, "many whole lifecycles: no growth, no drift",
     "Runs N cycles of module_init, two installations of the gauge (install,\n"
     "initialize, one frame each, kill) and module_deinit, in one process,\n"
     "with the variables set. Fails (exit code 1) when a frame differs from the\n"
     "first cycle's, when installations that see the same variables draw\n"
     "different frames, when live allocations, GDI objects or handles grow,\n"
     "when private bytes grow by more than 1 MiB, or when the scenario of\n"
     "--scenario fails before or after the cycles (it plays while the soak holds\n"
     "no reference to the module, so a module it loads starts afresh). Prints a\n"
     "report and one machine-readable line per figure:\n"
     "  soak <module> <figure> <value>\n"
     "A MODULE whose name ends in \".panel\" is a panel file: each cycle takes\n"
     "every module of it and two installations of every gauge on it.\n",
     soak_options},
    {CommandId::view, "view", module_operand, "run the gauge live in a window",
     "Opens a window that runs the gauge live: update, generate and draw 25 times\n"
     "a second. Clicks go through the module's mouse list; the panel beside the\n"
     "face sets the variables.\n"
     "Keys: Up/Down step the selected variable, Page Up/Page Down select one,\n"
     "Space or P pause, S save the frame as PNG, R reload the module from disk.\n"
     "A MODULE whose name ends in \".panel\" is a panel file: the panel's picture\n"
     "of every gauge on it, each click going to the gauge under it, a control for\n"
     "each variable any of them uses, and each module reloaded on its own when\n"
     "its file is rebuilt.\n",
     view_options},
    {CommandId::catalogue, "catalogue", {}, "print the simulator variables and events gaugehost models",
     "Prints the catalogue of simulator variables and events, the built-in set\n"
     "with every --catalogue FILE merged over it in order, in the catalogue file\n"
     "format, each entry with where it was stated. An entry replaces the earlier\n"
     "one of the same kind and number. The file format: The simulator model in\n"
     "gaugehost's README (host/README.md, or README.txt beside the released\n"
     "gaugehost.exe).\n",
     catalogue_options},
    {CommandId::bitmaps, "bitmaps", module_and_folder, "write every bitmap resource of a module as a PNG",
     "Writes every bitmap resource of MODULE into DIR as a PNG named by its\n"
     "resource number in four hex digits (0x0100 is 0100.png), so that the files\n"
     "sort in resource order, and prints a line per file: number, size, path.\n"
     "Pure black, the see-through colour, stays opaque black unless\n"
     "--transparent is given. DIR is made if it is missing. When a file it would\n"
     "write exists, it writes none and names that file. The module's code never\n"
     "runs: its resources are read from the file. A file that is no module, or\n"
     "has no bitmap resources or a broken one, is refused.\n",
     bitmaps_options},
};

std::string option_head(const OptionSpec& o) {
  return o.kind == OptionKind::flag ? std::string(o.name) : std::string(o.name) + " " + o.value_name;
}

std::string option_usage(const OptionSpec& o) {
  std::string text = option_head(o);
  if (o.kind == OptionKind::setting || o.kind == OptionKind::texts) text += " ...";
  return o.required ? text : "[" + text + "]";
}

// A refused word of the command line: `<context> "<word>"`.
[[noreturn]] void refuse_word(const std::string& context, const std::string& word) {
  throw HostError(context + " \"" + word + "\"");
}

// A whole number within the range, or one line that says why not.
long long read_whole(const std::string& what, const std::string& word, const NumberRange& range) {
  double v = parse_number(word, what);
  require_in_range(v, range, what, word);
  // The range check has already refused fractions and values outside the bounds, so the cast loses
  // nothing as long as the range fits long long. "1e3" and "0x10" are accepted and give 1000 and
  // 16.
  return static_cast<long long>(v);
}

NumberRange whole_range(const OptionSpec& o) { return {.low = o.low, .high = o.high, .whole = true, .hex = false}; }

// What an option's value may be, for its line of --help.
std::string option_limits(const OptionSpec& o) {
  switch (o.kind) {
    case OptionKind::text:
    case OptionKind::texts:
    case OptionKind::flag:
      return "";
    case OptionKind::whole:
      return " (" + range_text(whole_range(o)) + ", default " + number_text(o.fallback) + ")";
    case OptionKind::setting: {
      std::string names = o.value_name;
      auto eq = names.find('=');
      return " (" + names.substr(0, eq) + " " + range_text(kVariableNumbers) + ", " + names.substr(eq + 1) +
             " any finite number)";
    }
  }
  return "";
}

}  // namespace

std::span<const CommandSpec> command_table() { return commands; }

// The name must match in full, with no abbreviations; null leaves it to the caller to report an
// unknown command.
const CommandSpec* find_command(std::string_view name) {
  for (const CommandSpec& c : commands)
    if (name == c.name) return &c;
  return nullptr;
}

std::string command_usage(const CommandSpec& command) {
  std::string text = command.name;
  for (const char* operand : command.operands) text.append(" ").append(operand);
  for (bool required : {true, false})
    for (const OptionSpec& o : command.options)
      if (o.required == required) text.append(" ").append(option_usage(o));
  return text;
}

std::string command_help(const CommandSpec& command) {
  std::string text = "usage: gaugehost " + command_usage(command) + "\n" + command.description;
  for (const OptionSpec& o : command.options) {
    std::string head = "  " + option_head(o);
    text += head + std::string(head.size() < 22 ? 22 - head.size() : 1, ' ') + o.meaning + option_limits(o) + "\n";
  }
  if (command.id == CommandId::run) text += scenario_verbs_help();
  return text;
}

std::string program_usage() {
  std::string text = "usage: gaugehost COMMAND ...\n";
  for (const CommandSpec& c : commands) text += "  " + command_usage(c) + "\n      " + c.summary + "\n";
  text += "gaugehost COMMAND --help shows the command's own help.\n";
  return text;
}

// Null means that the option was not given. The name is not checked against the command here,
// which is why the public accessors call spec first.
const CommandLine::Value* CommandLine::find(std::string_view option) const {
  for (const Value& v : values_)
    if (option == v.option->name) return &v;
  return nullptr;
}

// A name missing from the table is a mistake in the calling code and not in the user's words,
// hence logic_error instead of HostError.
const OptionSpec& CommandLine::spec(std::string_view option) const {
  for (const OptionSpec& o : command_->options)
    if (option == o.name) return o;
  throw std::logic_error(std::string(command_->name) + " has no option " + std::string(option));
}

bool CommandLine::takes(std::string_view option) const {
  for (const OptionSpec& o : command_->options)
    if (option == o.name) return true;
  return false;
}

const std::string& CommandLine::operand(size_t index) const {
  static const std::string none;
  return index < operands_.size() ? operands_[index] : none;
}

const std::string& CommandLine::text(std::string_view option) const {
  // Returned by reference when the option is absent, so it has to outlive the call.
  static const std::string none;
  // Called only for its check: a misspelt option name throws here instead of looking like an
  // option that was not given.
  spec(option);
  const Value* v = find(option);
  // The parser refuses an empty value for this kind, so an empty result can only mean that the
  // option was not given.
  return v ? v->text : none;
}

bool CommandLine::given(std::string_view option) const {
  spec(option);
  return find(option) != nullptr;
}

long long CommandLine::whole(std::string_view option) const {
  const OptionSpec& o = spec(option);
  const Value* v = find(option);
  // A default and the same number typed by the user look alike here; given() tells them apart.
  return v ? v->whole : static_cast<long long>(o.fallback);
}

const std::vector<std::string>& CommandLine::texts(std::string_view option) const {
  static const std::vector<std::string> none;
  spec(option);
  const Value* v = find(option);
  return v ? v->texts : none;
}

// The settings come in command-line order, and no variable occurs twice among them, since the
// parser refuses a repeat.
const std::vector<VariableSetting>& CommandLine::settings(std::string_view option) const {
  static const std::vector<VariableSetting> none;
  spec(option);
  const Value* v = find(option);
  return v ? v->settings : none;
}

CommandLine parse_command_line(const CommandSpec& command, const std::vector<std::string>& args) {
  CommandLine line;
  line.command_ = &command;
  const std::string name = command.name;
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      line.help_ = true;
      return line;
    }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))) {
      auto option = std::find_if(command.options.begin(), command.options.end(),
                                 [&](const OptionSpec& o) { return a == o.name; });
      if (option == command.options.end()) refuse_word(name + ": unknown option", a);
      std::string what = name;
      what += ' ';
      what += a;
      auto value = std::find_if(line.values_.begin(), line.values_.end(),
                                [&](const CommandLine::Value& v) { return v.option == &*option; });
      if (option->kind == OptionKind::flag) {
        if (value != line.values_.end()) throw HostError(what + " is given twice");
        line.values_.push_back({&*option, {}, {}, 0, {}});
        continue;
      }
      if (i + 1 >= args.size()) throw HostError(what + " needs a value, " + option->value_name);
      const std::string& word = args[++i];
      bool repeatable = option->kind == OptionKind::setting || option->kind == OptionKind::texts;
      if (value != line.values_.end() && !repeatable)
        throw HostError(what + " is given twice");
      if (value == line.values_.end()) value = line.values_.insert(line.values_.end(), {&*option, {}, {}, 0, {}});
      switch (option->kind) {
        case OptionKind::text:
          if (word.empty()) throw HostError(what + " needs a value, " + option->value_name);
          value->text = word;
          break;
        case OptionKind::texts:
          if (word.empty()) throw HostError(what + " needs a value, " + option->value_name);
          value->texts.push_back(word);
          break;
        case OptionKind::whole:
          value->whole = read_whole(what, word, whole_range(*option));
          break;
        case OptionKind::flag:
          break;
        case OptionKind::setting: {
          auto eq = word.find('=');
          if (eq == std::string::npos)
            refuse_word(what + " takes " + option->value_name + ", got", word);
          auto variable = static_cast<uint32_t>(read_whole(what + " variable", word.substr(0, eq), kVariableNumbers));
          double number = parse_number(word.substr(eq + 1), what + " " + word.substr(0, eq));
          for (const VariableSetting& s : value->settings)
            if (s.variable == variable) throw HostError(what + " names variable " + hex(variable) + " twice");
          value->settings.push_back({variable, number});
          break;
        }
      }
      continue;
    }
    if (line.operands_.size() == command.operands.size()) refuse_word(name + ": unexpected argument", a);
    if (a.empty()) throw HostError(name + ": the " + command.operands[line.operands_.size()] + " is an empty word");
    line.operands_.push_back(a);
  }
  if (line.operands_.size() < command.operands.size())
    throw HostError(name + ": " + command.operands[line.operands_.size()] + " is missing");
  for (const OptionSpec& o : command.options)
    if (o.required && !line.find(o.name)) throw HostError(name + ": " + o.name + " " + o.value_name + " is missing");
  return line;
}
