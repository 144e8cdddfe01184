#include "commands/variable_settings.h"

#include "base/host_error.h"
#include "base/text_lines.h"
#include "commands/command_line.h"
#include "model/built_in_catalogue.h"
#include "scenario/scenario.h"

std::vector<VariableSetting> parse_settings(const std::string& text, const std::string& file) {
  std::vector<VariableSetting> settings;
  for (const ScenarioCommand& c : parse_scenario(text, "", file)) {
    std::string where = file + ":" + std::to_string(c.line);
    // The two numbers are read below only once the verb is known to be set.
    if (c.verb != ScenarioVerb::set) throw HostError(where + ": a settings file holds only set lines");
    // parse_scenario has checked that the variable is a whole 1 to 0xFFFFFFFF.
    settings.push_back({static_cast<uint32_t>(c.numbers[0]), c.numbers[1]});
  }
  return settings;
}

void apply_settings(const CommandLine& line, SimulatorModel& model) {
  const std::string file = line.takes("--settings") ? line.text("--settings") : std::string();
  if (!file.empty()) {
    for (const VariableSetting& s : parse_settings(read_text_file(file, "settings file"), file))
      model.set(s.variable, s.number);
  }
  if (line.takes("--set"))
    for (const VariableSetting& s : line.settings("--set")) model.set(s.variable, s.number);
}

SimulatorModel model_from(const CommandLine& line) {
  SimulatorModel model(merged_catalogue(line.texts("--catalogue")));
  apply_settings(line, model);
  return model;
}

std::vector<std::string> model_files(const CommandLine& line) {
  std::vector<std::string> files;
  if (line.given("--settings")) files.push_back(line.text("--settings"));
  for (const std::string& catalogue : line.texts("--catalogue")) files.push_back(catalogue);
  return files;
}
