// Variable settings given to render, bench and soak: a settings file, which
// is a scenario of `set VAR VALUE` lines only, then the command line's own
// --set options, which override the file's.
#pragma once
#include <string>
#include <vector>

#include "model/simulator_model.h"

class CommandLine;

// Throws HostError naming `file` and the line for any line but a `set`.
std::vector<VariableSetting> parse_settings(const std::string& text, const std::string& file);

// Sets the model from --settings FILE, then from every --set, for a
// command that takes them.
void apply_settings(const CommandLine& line, SimulatorModel& model);

// A model of every --catalogue FILE merged over the built-in set, then
// set by apply_settings: the model every command that loads a module or a
// panel works on.
SimulatorModel model_from(const CommandLine& line);
// The files model_from reads: the settings file first, then the catalogues.
std::vector<std::string> model_files(const CommandLine& line);
