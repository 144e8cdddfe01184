/*
 * Checks parse_scenario from both sides: readable texts must give the expected ScenarioCommand
 * values, and unreadable ones must throw a HostError. The refused texts are grouped in two tables
 * that run through expect_each_refused, which looks for a part of the message only. No file name
 * is passed, so positions read `line N:`. The remaining tests read operands back through numbers,
 * s32 and u32, at the edges of their ranges.
 */
#include "scenario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "host_error.h"

// Reads one text that mixes commands with a comment, a trailing comment and a blank line. Checks
// go by position in the result, so a new line in the middle of the text shifts the indexes after
// it.
TEST(Scenario, ReadsEveryCommand) {
  auto commands = parse_scenario(
      "# a comment\n"
      "load gauges/x.gau   # trailing comment\n"
      "\n"
      "set 0x2D 359.5\n"
      "tick\n"
      "tick 3\n"
      "click 10 2\n"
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
  // Fatal on purpose: with fewer commands, the accesses below would read outside the vector.
  ASSERT_EQ(commands.size(), 18u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::load);
  // The base directory goes in front of a relative path; the absolute path of `render` further
  // down is left without it.
  EXPECT_EQ(commands[0].path, "base/gauges/x.gau");
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[1].numbers, (std::vector<double>{0x2D, 359.5}));
  // Checks that a bare `tick` is stored without a count, which keeps it distinct from `tick 3` in
  // the next command.
  EXPECT_TRUE(commands[2].numbers.empty());
  EXPECT_EQ(commands[3].numbers, (std::vector<double>{3}));
  EXPECT_EQ(commands[4].numbers, (std::vector<double>{10, 2}));
  EXPECT_EQ(commands[5].numbers, (std::vector<double>{0x1007E, 1}));
  // Five required numbers and the optional tolerance. The command before it, `expect-pixel`,
  // leaves the tolerance out.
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

namespace {

// A scenario text and a part of the one line that must refuse it.
struct RefusedText {
  // A C string ends at its first NUL, so a text with a NUL byte inside cannot be written as a row
  // of this table.
  const char* text;
  const char* message;
};

// Taking the array by reference lets the compiler deduce N and keeps the length for the loop. As a
// plain pointer the table would lose its size, and the range-based for would not compile.
template <size_t N>
void expect_each_refused(const RefusedText (&cases)[N]) {
  for (const RefusedText& c : cases) {
    try {
      // The base directory has no bearing on the result, since each text is expected to fail.
      parse_scenario(c.text, ".");
      // Runs only if no exception was thrown, and names the text, as the rows carry no label. The
      // loop then goes on with the next row.
      ADD_FAILURE() << "\"" << c.text << "\": expected an error with \"" << c.message << "\", got none";
    } catch (const HostError& e) {
      // find returns npos when the part is absent, so anything else means that the expected words
      // are in the message.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "expected \"" << c.message << "\", got \"" << e.what() << "\"";
    }
  }
}

}  // namespace

TEST(Scenario, RejectsWhatItCannotRead) {
  const RefusedText cases[] = {
      {"jump 1\n", "line 1: unknown command \"jump\""},
      {"\nset 0x2D\n", "line 2: set takes 2 numbers, got 1"},
      {"tick 1 2\n", "tick takes 0 to 1 numbers, got 2"},
      {"click ten 2\n", "\"ten\" is not a number"},
      {"click 0xZZ 2\n", "\"0xZZ\" is not a number"},
      {"load a.gau b.gau\n", "load takes one path"},
      {"render\n", "render takes one path"},
      {"expect-text 1 2\n", "line 1: expect-text ends with a quoted text"},
      {"expect-text 1 \"a\"\n", "expect-text takes 2 numbers, got 1"},
      {"expect-text 1 2 \"open\n", "line 1: a quoted text has no closing quote"},
      {"set 0x2D \"5\"\n", "line 1: set takes no quoted text"},
      {"expect-pixel 1 2 3 4\n", "takes 5 to 6 numbers"},
      {"set 1 1e999\n", "is not a number"},
      {"install\n", "install takes 1 numbers, got 0"},
      {"set -1 5\n", "line 1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"-1\""},
      {"expect-var 0x2D.8 5\n", "is not a number"},
      {"expect-var 45.5 5\n", "line 1: expect-var VAR must be a whole number from 1 to 0xFFFFFFFF, got \"45.5\""},
      {"set 0 5\n", "set VAR must be a whole number from 1 to 0xFFFFFFFF"},
      {"kill 1 2\n", "kill takes 0 to 1 numbers, got 2"},
      {"unload now\n", "unload takes 0 numbers, got 1"},
  };
  expect_each_refused(cases);
}

// Each operand takes what its kind accepts and nothing else: no whole part
// of a fraction, no clamping, no wrapping of a negative number.
TEST(Scenario, RefusesOperandsOutsideWhatTheyAccept) {
  // Many rows sit one step past an edge: 256 for a channel, 2147483648 for a point, 17 for an
  // installation, 100001 for ticks. 0x100000000 is one more than 32 bits hold and would wrap to 0
  // if it were cut down. The tolerance is the exception among the pixel operands: its message asks
  // for a number, not a whole number.
  const RefusedText cases[] = {
      {"expect-pixel 10.5 3 1 2 3\n", "line 1: expect-pixel X must be a whole number from 0 to 2147483647, got \"10.5\""},
      {"expect-pixel 10 -3 1 2 3\n", "expect-pixel Y must be a whole number from 0 to 2147483647, got \"-3\""},
      {"expect-pixel 10 3 256 2 3\n", "expect-pixel R must be a whole number from 0 to 255, got \"256\""},
      {"expect-not-pixel 10 3 1 0xFF00FF 3\n", "expect-not-pixel G must be a whole number from 0 to 255, got \"0xFF00FF\""},
      {"expect-pixel 10 3 1 2 -1\n", "expect-pixel B must be a whole number from 0 to 255, got \"-1\""},
      {"expect-pixel 10 3 1 2 3 300\n", "expect-pixel TOL must be a number from 0 to 255, got \"300\""},
      {"click 1 2147483648\n", "click Y must be a whole number from 0 to 2147483647, got \"2147483648\""},
      {"click -1 2\n", "click X must be a whole number from 0 to 2147483647, got \"-1\""},
      {"expect-event -1 0\n", "expect-event ID must be a whole number from 0 to 0xFFFFFFFF, got \"-1\""},
      {"expect-event 0x1007E 0.5\n", "expect-event VALUE must be a whole number from 0 to 0xFFFFFFFF, got \"0.5\""},
      {"expect-help 1 2 0x100000000\n", "expect-help ID must be a whole number from 0 to 0xFFFFFFFF, got \"0x100000000\""},
      {"expect-cursor 1 2 2147483648\n",
       "expect-cursor N must be a whole number from -2147483648 to 2147483647, got \"2147483648\""},
      {"expect-cursor 1 2 -1.5\n", "expect-cursor N must be a whole number from -2147483648 to 2147483647"},
      {"set 0x100000000 1\n", "set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0x100000000\""},
      {"install 17\n", "install N must be a whole number from 1 to 16, got \"17\""},
      {"use 0\n", "use N must be a whole number from 1 to 16, got \"0\""},
      {"kill 1.5\n", "kill N must be a whole number from 1 to 16, got \"1.5\""},
      {"tick 0\n", "tick N must be a whole number from 1 to 100000, got \"0\""},
      {"tick 100001\n", "tick N must be a whole number from 1 to 100000, got \"100001\""},
      {"\n\ntick 2.5\n", "line 3: tick N must be a whole number from 1 to 100000, got \"2.5\""},
  };
  expect_each_refused(cases);
}

// The edges of each range are accepted, and read back exactly in their type.
TEST(Scenario, AcceptsTheEdgesOfEachOperandsRange) {
  // Each line puts at least one operand on a limit, such as 255 for a channel, 16 for `install` or
  // 100000 for `tick`.
  auto commands = parse_scenario(
      "expect-pixel 0 2147483647 0 255 0 255\n"
      "expect-cursor 0 0 -2147483648\n"
      "expect-cursor 0 0 2147483647\n"
      "expect-help 0 0 0xFFFFFFFF\n"
      "expect-event 0 0xFFFFFFFF\n"
      "set 0xFFFFFFFF -1e300\n"
      "install 16\n"
      "tick 100000\n",
      ".");
  ASSERT_EQ(commands.size(), 8u);
  struct Case {
    size_t command, operand;
    // Tells the loop whether to read the operand with s32 or with u32.
    bool is_signed;
    int64_t value;
  } cases[] = {
      {0, 1, true, 2147483647}, {0, 3, false, 255},         {1, 2, true, INT32_MIN}, {2, 2, true, INT32_MAX},
      {3, 2, false, 0xFFFFFFFF}, {4, 1, false, 0xFFFFFFFF}, {5, 0, false, 0xFFFFFFFF}, {6, 0, true, 16},
      {7, 0, true, 100000},
  };
  for (const Case& c : cases) {
    const ScenarioCommand& command = commands[c.command];
    // Both branches give an int64_t, so INT32_MIN and 0xFFFFFFFF can share one column of expected
    // values.
    int64_t got = c.is_signed ? int64_t(command.s32(c.operand)) : int64_t(command.u32(c.operand));
    EXPECT_EQ(got, c.value) << "line " << command.line << ", operand " << c.operand;
  }
  EXPECT_EQ(commands[5].numbers[1], -1e300) << "a value is any finite number";
  // Operand 2 of this command is -2147483648, which has no unsigned counterpart. The accessor
  // reports the misuse and does not wrap.
  EXPECT_THROW(commands[1].u32(2), std::logic_error) << "a negative cursor is no u32";
  // Being a valid operand does not make a number an integer: the parser accepts -1e300 as a value,
  // and only the request for it as an s32 fails.
  EXPECT_THROW(commands[5].s32(1), std::logic_error) << "a value is no s32";
}

// A quoted text is one operand, spaces and `#` included; a bare `load`
// leaves the module to run's --module.
TEST(Scenario, ReadsQuotedTextAndABareLoad) {
  // The count of three below also shows that the `#` inside the quotes did not cut off the rest of
  // its line.
  auto commands = parse_scenario("expect-text 3 4 \"N 12 # not a comment\"  # a comment\n"
                                 "expect-text 0 0 \"\"\n"
                                 "load\n",
                                 "base");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::expect_text);
  EXPECT_EQ(commands[0].numbers, (std::vector<double>{3, 4}));
  EXPECT_EQ(commands[0].text, "N 12 # not a comment");
  EXPECT_EQ(commands[1].text, "");
  EXPECT_EQ(commands[2].verb, ScenarioVerb::load);
  EXPECT_EQ(commands[2].path, "");
}
