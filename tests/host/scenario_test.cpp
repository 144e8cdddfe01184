#include "scenario.h"

#include <gtest/gtest.h>

#include "host_error.h"

TEST(Scenario, ReadsEveryCommand) {
  auto commands = parse_scenario(
      "# a comment\n"
      "load gauges/x.gau   # trailing comment\n"
      "\n"
      "set 0x2D 359.5\n"
      "tick\n"
      "tick 3\n"
      "click 10 -2\n"
      "expect-event 0x1007E 1\n"
      "expect-no-event\n"
      "expect-var 45 1\n"
      "expect-pixel 1 2 3 4 5\n"
      "expect-not-pixel 1 2 3 4 5 6\n"
      "render /tmp/out.png\n"
      "expect-cursor 1 2 -1\n"
      "expect-help 1 2 0xA031\n"
      "install 2\n"
      "use 1\n"
      "kill\n"
      "kill 2\n"
      "unload\n",
      "base");
  ASSERT_EQ(commands.size(), 18u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::load);
  EXPECT_EQ(commands[0].path, "base/gauges/x.gau");
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[1].numbers, (std::vector<double>{0x2D, 359.5}));
  EXPECT_TRUE(commands[2].numbers.empty());
  EXPECT_EQ(commands[3].numbers, (std::vector<double>{3}));
  EXPECT_EQ(commands[4].numbers, (std::vector<double>{10, -2}));
  EXPECT_EQ(commands[5].numbers, (std::vector<double>{0x1007E, 1}));
  EXPECT_EQ(commands[9].numbers.size(), 6u);
  EXPECT_EQ(commands[10].path, "/tmp/out.png") << "absolute paths stay as they are";
  EXPECT_EQ(commands[11].numbers[2], -1);
  EXPECT_EQ(commands[12].numbers[2], 0xA031);
  EXPECT_EQ(commands[13].verb, ScenarioVerb::install);
  EXPECT_EQ(commands[13].numbers, (std::vector<double>{2}));
  EXPECT_EQ(commands[14].verb, ScenarioVerb::use);
  EXPECT_EQ(commands[15].verb, ScenarioVerb::kill);
  EXPECT_TRUE(commands[15].numbers.empty());
  EXPECT_EQ(commands[16].numbers, (std::vector<double>{2}));
  EXPECT_EQ(commands[17].verb, ScenarioVerb::unload);
}

TEST(Scenario, RejectsWhatItCannotRead) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"jump 1\n", "line 1: unknown command \"jump\""},
      {"\nset 0x2D\n", "line 2: set takes 2 numbers, got 1"},
      {"tick 1 2\n", "tick takes 0 to 1 numbers, got 2"},
      {"click ten 2\n", "\"ten\" is not a number"},
      {"click 0xZZ 2\n", "\"0xZZ\" is not a number"},
      {"load\n", "load takes one path"},
      {"expect-pixel 1 2 3 4\n", "takes 5 to 6 numbers"},
      {"set 1 1e999\n", "is not a number"},
      {"install\n", "install takes 1 numbers, got 0"},
      {"set -1 5\n", "line 1: a variable is a whole number from 1 to 0xFFFFFFFF, got \"-1\""},
      {"expect-var 0x2D.8 5\n", "is not a number"},
      {"expect-var 45.5 5\n", "line 1: a variable is a whole number from 1 to 0xFFFFFFFF, got \"45.5\""},
      {"set 0 5\n", "a variable is a whole number from 1 to 0xFFFFFFFF"},
      {"kill 1 2\n", "kill takes 0 to 1 numbers, got 2"},
      {"unload now\n", "unload takes 0 numbers, got 1"},
  };
  for (const Case& c : cases) {
    try {
      parse_scenario(c.text, ".");
      ADD_FAILURE() << "\"" << c.text << "\": expected an error with \"" << c.message << "\", got none";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "expected \"" << c.message << "\", got \"" << e.what() << "\"";
    }
  }
}

TEST(Scenario, OperandsHoldWithinTheirTypes) {
  struct Case {
    double value;
    uint32_t u32;
    int32_t s32;
  } cases[] = {
      {0, 0, 0},          {7.9, 7, 7},
      {-1, 0xFFFFFFFF, -1}, {4294967295.0, 0xFFFFFFFF, INT32_MAX},
      {1e30, 0xFFFFFFFF, INT32_MAX}, {-1e30, 0x80000000, INT32_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(operand_u32(c.value), c.u32) << "u32 of " << c.value;
    EXPECT_EQ(operand_s32(c.value), c.s32) << "s32 of " << c.value;
  }
}
