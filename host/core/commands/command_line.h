// gaugehost's command line: the table of commands (name, operands, options,
// help) that drives dispatch, usage and help text, and the one parser that
// reads every command's arguments against it.
//
// Every fault in a command line is one HostError line that names the
// command and the option: a value that is missing, repeated, not a number,
// not whole where it must be, or out of its range; an unknown option; a
// missing or extra operand. Nothing is truncated or wrapped silently.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/simulator_model.h"

enum class CommandId { inspect, render, watch, run, bench, soak, view, catalogue, bitmaps };

enum class OptionKind {
  text,     // a path or name, given at most once
  texts,    // a path or name, repeatable, kept in order
  whole,    // a whole number within [low, high], given at most once
  setting,  // VAR=NUMBER, VAR a whole 1 to 0xFFFFFFFF, NUMBER any finite
            // number; repeatable, each variable at most once
  flag,     // no value: given or not, at most once
};

struct OptionSpec {
  const char* name;        // "--scale"
  const char* value_name;  // "N", shown in usage and help; "" for a flag
  OptionKind kind;
  double low, high;  // whole: the range
  double fallback;   // whole: the value when the option is not given
  bool required;
  const char* meaning;  // one line of help
};

struct CommandSpec {
  CommandId id;
  const char* name;
  std::span<const char* const> operands;  // {"MODULE"}, each given once, in this order
  const char* summary;      // one line in the command list
  const char* description;  // the paragraph of its --help
  std::span<const OptionSpec> options;
};

std::span<const CommandSpec> command_table();
const CommandSpec* find_command(std::string_view name);

// "render MODULE -o OUT.png [--set VAR=VALUE ...] [--scale N]"
std::string command_usage(const CommandSpec& command);
// What `gaugehost COMMAND --help` prints.
std::string command_help(const CommandSpec& command);
// What `gaugehost --help` prints: every command's usage and summary.
std::string program_usage();

class CommandLine {
 public:
  const CommandSpec& command() const { return *command_; }
  bool help() const { return help_; }
  // The first operand, or "" for a command that takes none.
  const std::string& operand() const { return operand(0); }
  const std::string& operand(size_t index) const;
  // The text given, or "" when the option was not given.
  const std::string& text(std::string_view option) const;
  // Every text given of a repeatable option, in command-line order.
  const std::vector<std::string>& texts(std::string_view option) const;
  bool given(std::string_view option) const;
  // Whether the command has the option at all.
  bool takes(std::string_view option) const;
  // The number given, or the option's fallback.
  long long whole(std::string_view option) const;
  // Every VAR=NUMBER given, in command-line order.
  const std::vector<VariableSetting>& settings(std::string_view option) const;

 private:
  friend CommandLine parse_command_line(const CommandSpec&, const std::vector<std::string>&);
  struct Value {
    const OptionSpec* option;
    std::string text;
    std::vector<std::string> texts;
    long long whole = 0;
    std::vector<VariableSetting> settings;
  };
  const Value* find(std::string_view option) const;
  const OptionSpec& spec(std::string_view option) const;

  const CommandSpec* command_ = nullptr;
  bool help_ = false;
  std::vector<std::string> operands_;
  std::vector<Value> values_;
};

// Throws HostError, one line, for the first fault. `--help` or `-h`
// anywhere asks for help and ends the reading.
CommandLine parse_command_line(const CommandSpec& command, const std::vector<std::string>& args);
