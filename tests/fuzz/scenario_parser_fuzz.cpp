// Fuzz target: gaugehost's scenario parser, and through it the number
// parser and printer, with any bytes as the text of a scenario file.
//
// Properties:
//   - the parser returns commands or throws HostError, nothing else;
//   - a refusal is one printable line "fuzz.scn:LINE: ..." naming a line
//     the text has;
//   - a text it takes holds no control character but tab and CR (and the
//     LF that ends a line); its commands name lines of the text, in
//     increasing order unless a repeat plays lines again, no more of them
//     than kMostScenarioCommands; every number is finite and reads back
//     from number_text as the same double, and every path (quoted or bare)
//     is kept as written and resolves from that to the path it holds.
#include <cmath>
#include <cstdint>
#include <string>

#include "base/file_paths.h"
#include "base/host_error.h"
#include "base/number_text.h"
#include "fuzz_check.h"
#include "scenario/scenario.h"

namespace {

int line_count(const std::string& text) {
  int lines = 0;
  for (size_t begin = 0; begin < text.size(); ++lines) {
    size_t end = text.find('\n', begin);
    begin = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

bool has_refused_control(const std::string& text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) return true;
  }
  return false;
}

void check_refusal(const std::string& message, int lines) {
  const std::string prefix = "fuzz.scn:";
  if (message.compare(0, prefix.size(), prefix) != 0) fuzz_failure("a refusal without the file: " + message);
  size_t colon = message.find(':', prefix.size());
  if (colon == std::string::npos) fuzz_failure("a refusal without its line: " + message);
  int line = std::stoi(message.substr(prefix.size(), colon - prefix.size()));
  if (line < 1 || line > lines)
    fuzz_failure("a refusal names line " + std::to_string(line) + " of " + std::to_string(lines) + ": " + message);
  expect_printable_refusal(message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const int lines = line_count(text);
  std::vector<ScenarioCommand> commands;
  try {
    commands = parse_scenario(text, "base", "fuzz.scn");
  } catch (const HostError& e) {
    check_refusal(e.what(), lines);
    return 0;
  }
  if (has_refused_control(text)) fuzz_failure("a text with a control character was taken");
  if (commands.size() > kMostScenarioCommands)
    fuzz_failure(std::to_string(commands.size()) + " commands, more than a scenario holds");
  const bool repeats = text.find("repeat") != std::string::npos;
  int last_line = 0;
  for (const ScenarioCommand& c : commands) {
    if ((c.line <= last_line && !repeats) || c.line < 1 || c.line > lines)
      fuzz_failure("a command on line " + std::to_string(c.line) + " after line " + std::to_string(last_line) +
                   " of " + std::to_string(lines));
    last_line = c.line;
    if (!c.path.empty() && resolve_path(c.path_as_written, "base") != c.path)
      fuzz_failure("the path \"" + c.path_as_written + "\" is held as \"" + c.path + "\"");
    for (double v : c.numbers) {
      if (!std::isfinite(v)) fuzz_failure("an operand is not finite: " + f64_text(v));
      expect_f64(("number_text read back, \"" + number_text(v) + "\"").c_str(), v,
                 parse_number(number_text(v), "read back"));
    }
  }
  return 0;
}
