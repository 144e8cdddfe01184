// From gaugehost's arguments to its exit code and its two output streams.
#include "commands/program_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "base/host_error.h"

namespace {

// What the stand-in command saw; it fails for an operand named "fail".
std::string ran;
int stand_in(const CommandLine& line) {
  // Recorded before the throw, so the test can tell a command that ran and failed from one that
  // never ran.
  ran = line.command().name;
  if (line.operand() == "fail") throw HostError("fail: no such module");
  std::printf("ran\n");
  // 3 differs from the 0, 1 and 2 that the other cases expect, so it shows the command's own
  // result passing through run_program.
  return 3;
}

TEST(ProgramEntry, ArgumentsToExitCodeAndStreams) {
  const std::string usage = program_usage();
  const std::string inspect_help = command_help(*find_command("inspect"));
  struct Case {
    std::vector<std::string> arguments;
    int exit_code;
    std::string out, err, ran;
  } cases[] = {
      {{}, 2, "", usage, ""},
      {{"--help"}, 0, usage, "", ""},
      {{"-h", "inspect"}, 0, usage, "", ""},
      {{"frobnicate"}, 2, "", "gaugehost: error: unknown command \"frobnicate\"\n" + usage, ""},
      {{"inspect", "--help"}, 0, inspect_help, "", ""},
      {{"inspect", "a.gau"}, 3, "ran\n", "", "inspect"},
      {{"inspect", "fail"}, 1, "", "gaugehost: error: fail: no such module\n", "inspect"},
  };
  for (const Case& c : cases) {
    // Without this, a case that must not run a command would see the name left by the case before.
    ran.clear();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int exit_code = run_program(c.arguments, stand_in);
    // Ends both captures before the first check, so that failure messages reach the real output.
    std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
    std::string name = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(exit_code, c.exit_code) << name;
    EXPECT_EQ(out, c.out) << name;
    EXPECT_EQ(err, c.err) << name;
    EXPECT_EQ(ran, c.ran) << name;
  }
}

// Unlike an unknown command, which exits 2 with the usage behind the error, a known command with
// its MODULE missing exits 1 with a single line, hence the count of one newline.
TEST(ProgramEntry, ABadArgumentIsOneErrorLineAndNoRun) {
  ran.clear();
  testing::internal::CaptureStderr();
  int exit_code = run_program({"inspect"}, stand_in);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit_code, 1);
  EXPECT_EQ(err.rfind("gaugehost: error: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(ran, "");
}

}  // namespace
