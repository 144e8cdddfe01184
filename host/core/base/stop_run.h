// How a run ends when a fault leaves no way back to the caller: a message
// on standard error and exit code 1, at once.
#pragma once
#include <functional>
#include <string>

// Prints "gaugehost: error: <context><message>" and ends the program with
// exit code 1: what a fault inside a call into the module comes to, as it
// cannot throw through the module's frames.
[[noreturn]] void stop_run(const std::string& message);
// What stop_run names before its message: "FILE:LINE: " while a scenario
// plays that line, else empty.
void set_stop_context(const std::string& where);
// What stop_run does before the program ends, such as take away a recording
// the run gives up; empty for nothing.
void set_stop_cleanup(std::function<void()> cleanup);
