#include "scenario/scenario.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/host_error.h"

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
  // ASSERT ends the test on a wrong count, so the indexes below cannot run past the end of the
  // vector.
  ASSERT_EQ(commands.size(), 18u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::load);
  // A relative path is joined to the second argument of parse_scenario with a slash.
  EXPECT_EQ(commands[0].path, "base/gauges/x.gau");
  EXPECT_EQ(commands[0].line, 2);
  // Hex and decimal operands land in the same vector of doubles, so 0x2D is stored as 45 and
  // compares equal to it.
  EXPECT_EQ(commands[1].numbers, (std::vector<double>{0x2D, 359.5}));
  // An optional operand that is left out stays out: the parser puts no default count here. Code
  // that reads operand 0 of a `tick` must first check that there is one.
  EXPECT_TRUE(commands[2].numbers.empty());
  EXPECT_EQ(commands[3].numbers, (std::vector<double>{3}));
  EXPECT_EQ(commands[4].numbers, (std::vector<double>{10, 2}));
  EXPECT_EQ(commands[5].numbers, (std::vector<double>{0x1007E, 1}));
  // The sixth number is the optional tolerance, TOL in the messages below. It is kept behind the
  // five required ones, so the size of the vector tells whether it was given.
  EXPECT_EQ(commands[9].numbers.size(), 6u);
  EXPECT_EQ(commands[10].path, "/tmp/out.png") << "absolute paths stay as they are";
  // A negative operand keeps its sign, as numbers holds doubles.
  EXPECT_EQ(commands[11].numbers[2], -1);
  EXPECT_EQ(commands[12].numbers[2], 0xA031);
  EXPECT_EQ(commands[13].verb, ScenarioVerb::install);
  EXPECT_EQ(commands[13].numbers, (std::vector<double>{2}));
  EXPECT_EQ(commands[14].verb, ScenarioVerb::use);
  EXPECT_EQ(commands[15].verb, ScenarioVerb::kill);
  // As with `tick`, a `kill` without a number is told from `kill 2` by the empty vector alone.
  EXPECT_TRUE(commands[15].numbers.empty());
  EXPECT_EQ(commands[16].numbers, (std::vector<double>{2}));
  EXPECT_EQ(commands[17].verb, ScenarioVerb::unload);
}

namespace {

using namespace std::string_literals;

// One class of fault a scenario may hold, a text with it and the one line
// that must refuse it, whole.
struct RefusedText {
  // A label for the failure output only. Several rows share one, so it does not identify a row by
  // itself.
  const char* fault;
  // A std::string and not a const char*, because some rows hold a NUL byte. Those rows need the s
  // suffix, which keeps the full length of the literal; without it the text would end at the NUL
  // and the fault would be gone.
  std::string text;
  // Compared in full, prefix included, so a change to the wording of an error in the parser has to
  // be made here too.
  const char* message;
};

const RefusedText refused_texts[] = {
    {"signed hex", "set 0x2D 0x-5\n", "bad.scn:1: set VALUE: \"0x-5\" is not a number: hex takes no sign"},
    {"signed hex", "set 0x2D 0x+7\n", "bad.scn:1: set VALUE: \"0x+7\" is not a number: hex takes no sign"},
    {"signed hex", "set 0x2D -0x5\n", "bad.scn:1: set VALUE: \"-0x5\" is not a number: hex takes no sign"},
    {"signed hex", "click +0x1 2\n", "bad.scn:1: click X: \"+0x1\" is not a number: hex takes no sign"},
    {"hex overflow", "set 0x2D 0x10000000000000000\n",
     "bad.scn:1: set VALUE: \"0x10000000000000000\" is too large: hex ends at 0xFFFFFFFFFFFFFFFF"},
    {"hex overflow", "set 0x1FFFFFFFFFFFFFFFFF 1\n",
     "bad.scn:1: set VAR: \"0x1FFFFFFFFFFFFFFFFF\" is too large: hex ends at 0xFFFFFFFFFFFFFFFF"},
    {"NUL in a number", "set 0x2D 4\0005\n"s,
     "bad.scn:1: column 11 holds the control character 0x0; tab and CR may stand only between words"},
    {"NUL in a number", "tick\n\ntick 1\0\n"s,
     "bad.scn:3: column 7 holds the control character 0x0; tab and CR may stand only between words"},
    {"control character", "tick\v2\n",
     "bad.scn:1: column 5 holds the control character 0xB; tab and CR may stand only between words"},
    {"control character", "tick # \x1B[0m\n",
     "bad.scn:1: column 8 holds the control character 0x1B; tab and CR may stand only between words"},
    {"control character", "\x7Ftick\n",
     "bad.scn:1: column 1 holds the control character 0x7F; tab and CR may stand only between words"},
    {"control character", "load a\fb.gau\n",
     "bad.scn:1: column 7 holds the control character 0xC; tab and CR may stand only between words"},

    {"variable out of range", "set 0 5\n", "bad.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
    {"variable out of range", "set -1 5\n", "bad.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"-1\""},
    {"variable out of range", "set 0x100000000 1\n",
     "bad.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0x100000000\""},
    {"variable not whole", "expect-var 45.5 5\n",
     "bad.scn:1: expect-var VAR must be a whole number from 1 to 0xFFFFFFFF, got \"45.5\""},
    {"value not finite", "set 1 1e999\n", "bad.scn:1: set VALUE: \"1e999\" is not a number"},
    {"value not finite", "expect-var 1 -1e400\n", "bad.scn:1: expect-var VALUE: \"-1e400\" is not a number"},
    {"value below the smallest double", "set 1 1e-400\n", "bad.scn:1: set VALUE: \"1e-400\" is not a number"},
    {"id out of range", "expect-event -1 0\n",
     "bad.scn:1: expect-event ID must be a whole number from 0 to 0xFFFFFFFF, got \"-1\""},
    {"id out of range", "expect-help 1 2 0x100000000\n",
     "bad.scn:1: expect-help ID must be a whole number from 0 to 0xFFFFFFFF, got \"0x100000000\""},
    {"id not whole", "expect-event 0x1007E 0.5\n",
     "bad.scn:1: expect-event VALUE must be a whole number from 0 to 0xFFFFFFFF, got \"0.5\""},
    {"installation out of range", "install 17\n", "bad.scn:1: install N must be a whole number from 1 to 16, got \"17\""},
    {"installation out of range", "use 0\n", "bad.scn:1: use N must be a whole number from 1 to 16, got \"0\""},
    {"installation not whole", "kill 1.5\n", "bad.scn:1: kill N must be a whole number from 1 to 16, got \"1.5\""},
    {"ticks out of range", "tick 0\n", "bad.scn:1: tick N must be a whole number from 1 to 100000, got \"0\""},
    {"ticks out of range", "tick 100001\n", "bad.scn:1: tick N must be a whole number from 1 to 100000, got \"100001\""},
    {"ticks not whole", "\n# two and a half\ntick 2.5\n",
     "bad.scn:3: tick N must be a whole number from 1 to 100000, got \"2.5\""},
    {"face point out of range", "click -1 2\n",
     "bad.scn:1: click X must be a whole number from 0 to 2147483647, got \"-1\""},
    {"face point out of range", "click 1 2147483648\n",
     "bad.scn:1: click Y must be a whole number from 0 to 2147483647, got \"2147483648\""},
    {"face point not whole", "expect-pixel 10.5 3 1 2 3\n",
     "bad.scn:1: expect-pixel X must be a whole number from 0 to 2147483647, got \"10.5\""},
    {"channel out of range", "expect-pixel 10 3 256 2 3\n",
     "bad.scn:1: expect-pixel R must be a whole number from 0 to 255, got \"256\""},
    {"channel out of range", "expect-not-pixel 10 3 1 0xFF00FF 3\n",
     "bad.scn:1: expect-not-pixel G must be a whole number from 0 to 255, got \"0xFF00FF\""},
    {"channel out of range", "expect-pixel 10 3 1 2 -1\n",
     "bad.scn:1: expect-pixel B must be a whole number from 0 to 255, got \"-1\""},
    {"channel not whole", "expect-pixel 10 3 1 2.5 3\n",
     "bad.scn:1: expect-pixel G must be a whole number from 0 to 255, got \"2.5\""},
    {"tolerance out of range", "expect-pixel 10 3 1 2 3 300\n",
     "bad.scn:1: expect-pixel TOL must be a number from 0 to 255, got \"300\""},
    {"tolerance out of range", "expect-not-pixel 10 3 1 2 3 -0.5\n",
     "bad.scn:1: expect-not-pixel TOL must be a number from 0 to 255, got \"-0.5\""},
    {"cursor out of range", "expect-cursor 1 2 2147483648\n",
     "bad.scn:1: expect-cursor N must be a whole number from -2147483648 to 2147483647, got \"2147483648\""},
    {"cursor not whole", "expect-cursor 1 2 -1.5\n",
     "bad.scn:1: expect-cursor N must be a whole number from -2147483648 to 2147483647, got \"-1.5\""},

    {"needle without a value", "expect-needle 0x28\n", "bad.scn:1: expect-needle takes 2 to 3 numbers, got 1"},
    {"needle with a word", "expect-needle 0x28 value 5\n", "bad.scn:1: expect-needle VALUE: \"value\" is not a number"},
    {"needle of no variable", "expect-needle 0 5\n",
     "bad.scn:1: expect-needle VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
    {"negative needle spread", "expect-needle 0x28 5 -1\n",
     "bad.scn:1: expect-needle WITHIN must be a number of 0 or more, got \"-1\""},
    {"angle past a turn", "expect-needle-angle 0x28 361\n",
     "bad.scn:1: expect-needle-angle DEGREES must be a number from 0 to 360, got \"361\""},
    {"negative angle", "expect-needle-angle 0x28 -10\n",
     "bad.scn:1: expect-needle-angle DEGREES must be a number from 0 to 360, got \"-10\""},
    {"angle spread past half a turn", "expect-needle-angle 0x28 90 181\n",
     "bad.scn:1: expect-needle-angle WITHIN must be a number from 0 to 180, got \"181\""},
    {"needle with a text", "expect-needle 0x28 5 \"5\"\n", "bad.scn:1: expect-needle takes no quoted text"},
    {"unknown verb", "jump 1\n", "bad.scn:1: unknown command \"jump\""},
    {"unknown verb", "Tick\n", "bad.scn:1: unknown command \"Tick\""},
    {"missing operand", "\nset 0x2D\n", "bad.scn:2: set takes 2 numbers, got 1"},
    {"missing operand", "install\n", "bad.scn:1: install takes 1 number, got 0"},
    {"missing operand", "expect-pixel 1 2 3 4\n", "bad.scn:1: expect-pixel takes 5 to 6 numbers, got 4"},
    {"missing operand", "render\n", "bad.scn:1: render takes one path, got no word"},
    {"extra operand", "load a.gau b.gau\n", "bad.scn:1: load takes one path, got 2 words"},
    {"missing text", "expect-text 1 2\n", "bad.scn:1: expect-text ends with a quoted text"},
    {"missing operand", "expect-text 1 \"a\"\n", "bad.scn:1: expect-text takes 2 numbers, got 1"},
    {"open text", "expect-text 1 2 \"open\n", "bad.scn:1: column 17 opens a quote that is not closed"},
    {"CR inside a text", "expect-text 1 2 \"x\rt\"\n",
     "bad.scn:1: column 19 holds the control character 0xD; tab and CR may stand only between words"},
    {"tab inside a text", "expect-text 1 2 \"x\tt\"\n",
     "bad.scn:1: column 19 holds the control character 0x9; tab and CR may stand only between words"},
    {"quote inside a word", "set 1\"5\"\n",
     "bad.scn:1: column 6 holds a quote, which may open only a word, or a value right after KEY="},
    {"word touching its closing quote", "expect-text 1 2 \"a\"b\n",
     "bad.scn:1: column 20 follows a closing quote, which must end its word"},
    {"path with a space unquoted", "load my gauges/Zub.Igniter.gau\n", "bad.scn:1: load takes one path, got 2 words"},
    {"empty path", "load \"\"\n", "bad.scn:1: load takes one path, got an empty one"},
    {"path quoted twice", "load \"a.gau\" \"b.gau\"\n", "bad.scn:1: load takes no quoted text"},
    {"path left open", "panel \"my panels/a.panel\n", "bad.scn:1: column 7 opens a quote that is not closed"},
    {"text where none is taken", "set 0x2D \"5\"\n", "bad.scn:1: set takes no quoted text"},
    {"extra operand", "tick 1 2\n", "bad.scn:1: tick takes 0 to 1 numbers, got 2"},
    {"extra operand", "kill 1 2\n", "bad.scn:1: kill takes 0 to 1 numbers, got 2"},
    {"extra operand", "unload now\n", "bad.scn:1: unload takes no number, got 1"},
    {"extra operand", "render a.png b.png\n", "bad.scn:1: render takes one path, got 2 words"},
    {"unreadable number", "click ten 2\n", "bad.scn:1: click X: \"ten\" is not a number"},
    {"unreadable number", "click 0xZZ 2\n", "bad.scn:1: click X: \"0xZZ\" is not a number"},
    {"unreadable number", "set 0x2D 0x\n", "bad.scn:1: set VALUE: \"0x\" is not a number: no hex digit follows 0x"},
    {"unreadable number", "expect-var 0x2D.8 5\n", "bad.scn:1: expect-var VAR: \"0x2D.8\" is not a number"},
    {"unreadable number", "set 1 inf\n", "bad.scn:1: set VALUE: \"inf\" is not a number"},
    {"unreadable number", "set 1 nan\n", "bad.scn:1: set VALUE: \"nan\" is not a number"},
    {"unreadable number", "set 1 --5\n", "bad.scn:1: set VALUE: \"--5\" is not a number"},
    {"unreadable number", "set 1 1e\n", "bad.scn:1: set VALUE: \"1e\" is not a number"},
    {"unreadable number", "set 1 .\n", "bad.scn:1: set VALUE: \".\" is not a number"},
    {"unreadable number", "set 1 5,5\n", "bad.scn:1: set VALUE: \"5,5\" is not a number"},
    {"unreadable number", "set 1 \xC2\xBD\n", "bad.scn:1: set VALUE: \"\\xC2\\xBD\" is not a number"},

    {"repeat without a count", "repeat\n", "bad.scn:1: repeat takes 1 number, got 0"},
    {"repeat of no times", "repeat 0 tick\n", "bad.scn:1: repeat N must be a whole number from 1 to 100000, got \"0\""},
    {"repeat of a word", "repeat twice\ntick\nend\n", "bad.scn:1: repeat N: \"twice\" is not a number"},
    {"repeat left open", "tick\nrepeat 2\nrepeat 3\ntick\nend\n", "bad.scn:2: repeat has no end line"},
    {"end of no repeat", "repeat 2\ntick\nend\nend\n", "bad.scn:4: end closes no repeat"},
    {"end with a number", "repeat 2\ntick\nend 2\n", "bad.scn:3: end takes no number, got 1"},
    {"repeat of an unknown command", "repeat 2 jump\n", "bad.scn:1: unknown command \"jump\" after repeat N"},
    {"repeat of a bad command", "repeat 2 tick 0\n",
     "bad.scn:1: tick N must be a whole number from 1 to 100000, got \"0\""},
    {"repeat on one line of a repeat", "repeat 2 repeat 3 tick\n",
     "bad.scn:1: repeat N repeats one command on its line, not repeat; write a repeat N line and its end"},
    {"repeat past the most commands", "repeat 1000\nrepeat 1000\ntick\nend\nend\n",
     "bad.scn:1: repeat makes the scenario longer than 100000 commands"},
    {"sweep without its frames", "sweep 0x2D 0 10\n", "bad.scn:1: sweep takes 4 numbers, got 3"},
    {"sweep over no frames", "sweep 0x2D 0 10 0\n",
     "bad.scn:1: sweep FRAMES must be a whole number from 1 to 100000, got \"0\""},
    {"set-frames without a value", "set-frames 0x2D\n", "bad.scn:1: set-frames takes 2 numbers or more, got 1"},
    {"set-frames with a word", "set-frames 0x2D 1 2 three\n", "bad.scn:1: set-frames VALUE: \"three\" is not a number"},
    {"send-event without a value", "send-event 0x1007F\n", "bad.scn:1: send-event takes 2 numbers, got 1"},
    {"send-event of a negative value", "send-event 0x1007F -1\n",
     "bad.scn:1: send-event VALUE must be a whole number from 0 to 0xFFFFFFFF, got \"-1\""},
    {"drop-events with a number", "drop-events 3\n", "bad.scn:1: drop-events takes no number, got 1"},
    {"needle named by an unknown key", "expect-needle 0x28 5 hand=2\n",
     "bad.scn:1: expect-needle names a needle with bitmap=BITMAP or needle=K, got \"hand=2\""},
    {"needle named twice", "expect-needle 0x28 5 needle=1 needle=2\n", "bad.scn:1: expect-needle takes needle= once"},
    {"needle place 0", "expect-needle-angle 0x28 5 needle=0\n",
     "bad.scn:1: expect-needle-angle needle=K must be a whole number from 1 to 2147483647, got \"0\""},
    {"needle bitmap not a number", "expect-needle 0x28 5 bitmap=face\n",
     "bad.scn:1: expect-needle bitmap=BITMAP: \"face\" is not a number"},
    {"needle key on another command", "expect-var 0x28 5 needle=1\n", "bad.scn:1: expect-var takes 2 numbers, got 3"},
};

}  // namespace

// Repeats unroll into the commands they hold, nested, each keeping the line
// it was written on; the lines that schedule values and send events read
// their numbers.
TEST(Scenario, UnrollsRepeatsAndReadsScheduledValues) {
  auto commands = parse_scenario(
      "repeat 2\n"
      "  repeat 3 click 4 5\n"
      "  tick\n"
      "end\n"
      "sweep 0x89 0 25 21\n"
      "set-frames 0x28 0 17 34 50 64 77 87\n"
      "send-event 0x1007F 1\n"
      "drop-events\n",
      ".");
  std::vector<std::pair<ScenarioVerb, int>> expected = {
      {ScenarioVerb::click, 2}, {ScenarioVerb::click, 2},      {ScenarioVerb::click, 2},
      {ScenarioVerb::tick, 3},  {ScenarioVerb::click, 2},      {ScenarioVerb::click, 2},
      {ScenarioVerb::click, 2}, {ScenarioVerb::tick, 3},       {ScenarioVerb::sweep, 5},
      {ScenarioVerb::set_frames, 6}, {ScenarioVerb::send_event, 7}, {ScenarioVerb::drop_events, 8},
  };
  ASSERT_EQ(commands.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(commands[i].verb, expected[i].first) << "command " << i;
    EXPECT_EQ(commands[i].line, expected[i].second) << "command " << i;
  }
  EXPECT_EQ(commands[4].numbers, (std::vector<double>{4, 5}));
  EXPECT_EQ(commands[8].numbers, (std::vector<double>{0x89, 0, 25, 21}));
  EXPECT_EQ(commands[9].numbers, (std::vector<double>{0x28, 0, 17, 34, 50, 64, 77, 87}));
  EXPECT_EQ(commands[10].numbers, (std::vector<double>{0x1007F, 1}));
}

// bitmap=N and needle=K name one needle, anywhere after the verb, a panel
// gauge's name first or not.
TEST(Scenario, ReadsTheWordsThatNameANeedle) {
  auto commands = parse_scenario("expect-needle 0x3A0 250 bitmap=0x200\n"
                                 "expect-needle-angle alt needle=3 0x3A0 4.5 0.1\n"
                                 "expect-needle 0x3A0 250 needle=2 bitmap=0x201 1\n"
                                 "expect-needle 0x3A0 250\n",
                                 ".");
  ASSERT_EQ(commands.size(), 4u);
  struct Case {
    bool names_bitmap;
    uint32_t bitmap, place;
    std::string gauge;
    std::vector<double> numbers;
  } cases[] = {
      {true, 0x200, 0, "", {0x3A0, 250}},
      {false, 0, 3, "alt", {0x3A0, 4.5, 0.1}},
      {true, 0x201, 2, "", {0x3A0, 250, 1}},
      {false, 0, 0, "", {0x3A0, 250}},
  };
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].names_bitmap, cases[i].names_bitmap) << "line " << i + 1;
    EXPECT_EQ(commands[i].needle_bitmap, cases[i].bitmap) << "line " << i + 1;
    EXPECT_EQ(commands[i].needle_place, cases[i].place) << "line " << i + 1;
    EXPECT_EQ(commands[i].gauge, cases[i].gauge) << "line " << i + 1;
    EXPECT_EQ(commands[i].numbers, cases[i].numbers) << "line " << i + 1;
  }
}

// Every class of fault is refused at its line, with the file, the line and
// what is wrong in one line, and nothing of the file is read past it.
TEST(Scenario, RefusesEachBadTextAtItsLine) {
  // A failed row does not stop the loop: the checks inside are non-fatal, so one run reports each
  // row that differs.
  for (const RefusedText& c : refused_texts) {
    try {
      // The third argument is the name that opens the message, `bad.scn:1:` for a fault on the
      // first line. The rows expect the same name, so the two must change together.
      parse_scenario(c.text, ".", "bad.scn");
      // Reached only when parse_scenario returns. Without this line a text that is wrongly
      // accepted would pass unnoticed, as the check in the handler would not run.
      ADD_FAILURE() << c.fault << ": expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      // what() and message are both C strings, and EXPECT_EQ on two pointers would compare
      // addresses. Making one of them a std::string compares the characters.
      EXPECT_EQ(std::string(e.what()), c.message) << c.fault;
    }
  }
}

// Without a file name, the line alone says where.
TEST(Scenario, NamesTheLineAloneWithoutAFile) {
  try {
    parse_scenario("tick\njump\n", ".");
    ADD_FAILURE() << "expected an error, got none";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), "line 2: unknown command \"jump\"");
  }
}

// The edges of each range are accepted, and read back exactly in their type.
TEST(Scenario, AcceptsTheEdgesOfEachOperandsRange) {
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
  // Guards the indexes in the cases below, which go up to 7.
  ASSERT_EQ(commands.size(), 8u);
  struct Case {
    // Both count from 0, so {1, 2} is the third operand of the second line, the cursor number
    // -2147483648.
    size_t command, operand;
    // Chooses the accessor: s32 for operands whose range fits a signed 32-bit integer, u32 for
    // those that may reach 0xFFFFFFFF.
    bool is_signed;
    // Wide enough for both kinds at once: it holds -2147483648 as well as 4294967295 without
    // wrapping.
    int64_t value;
  } cases[] = {
      {0, 1, true, 2147483647}, {0, 3, false, 255},         {1, 2, true, INT32_MIN}, {2, 2, true, INT32_MAX},
      {3, 2, false, 0xFFFFFFFF}, {4, 1, false, 0xFFFFFFFF}, {5, 0, false, 0xFFFFFFFF}, {6, 0, true, 16},
      {7, 0, true, 100000},
  };
  for (const Case& c : cases) {
    const ScenarioCommand& command = commands[c.command];
    // Each result is widened from its own type before the comparison. 0xFFFFFFFF read with u32
    // stays 4294967295, where a detour through a signed 32-bit integer would make it -1.
    int64_t got = c.is_signed ? int64_t(command.s32(c.operand)) : int64_t(command.u32(c.operand));
    EXPECT_EQ(got, c.value) << "line " << command.line << ", operand " << c.operand;
  }
  EXPECT_EQ(commands[5].numbers[1], -1e300) << "a value is any finite number";
  // The operand here is -2147483648. A plain wrap to unsigned would give 2147483648, a believable
  // but wrong number, so the accessor has to throw instead.
  EXPECT_THROW(commands[1].u32(2), std::logic_error) << "a negative cursor is no u32";
  // -1e300 is far outside the range of int32_t, and converting such a double to an integer is
  // undefined behaviour in C++. The accessor must therefore refuse before it casts.
  EXPECT_THROW(commands[5].s32(1), std::logic_error) << "a value is no s32";
}

// A quoted text is one operand, spaces and `#` included; a bare `load`
// leaves the module to run's --module.
TEST(Scenario, ReadsQuotedTextAndABareLoad) {
  // The first line holds two `#`: the one between the quotes belongs to the text, and the one
  // after the closing quote starts a comment.
  auto commands = parse_scenario("expect-text 3 4 \"N 12 # not a comment\"  # a comment\n"
                                 "expect-text 0 0 \"\"\n"
                                 "load\n",
                                 "base");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].verb, ScenarioVerb::expect_text);
  EXPECT_EQ(commands[0].numbers, (std::vector<double>{3, 4}));
  // The quotes themselves are not part of the stored text, and the spaces between its words are
  // kept.
  EXPECT_EQ(commands[0].text, "N 12 # not a comment");
  EXPECT_EQ(commands[1].text, "");
  EXPECT_EQ(commands[2].verb, ScenarioVerb::load);
  EXPECT_EQ(commands[2].path, "");
}

// A path may be quoted to hold spaces; `\` and `/` both separate folders;
// a drive letter, a UNC name or a root makes it whole, and any other is
// relative to the scenario's folder. The path as written is kept for
// messages.
TEST(Scenario, ReadsPathsAsUsersWriteThem) {
  struct Case {
    const char* line;
    const char* path;
    const char* as_written;
  } cases[] = {
      {"load \"my gauges/Zub.Igniter.gau\"", "base/my gauges/Zub.Igniter.gau", "my gauges/Zub.Igniter.gau"},
      {"load my\\gauges\\nav.gau", "base/my/gauges/nav.gau", "my\\gauges\\nav.gau"},
      {"load C:\\Panels\\nav.gau", "C:/Panels/nav.gau", "C:\\Panels\\nav.gau"},
      {"panel \"C:\\My Panels\\four.panel\"  # a comment", "C:/My Panels/four.panel", "C:\\My Panels\\four.panel"},
      {"catalogue \\\\server\\share\\sim.catalogue", "//server/share/sim.catalogue", "\\\\server\\share\\sim.catalogue"},
      {"render ../frames/one.png", "base/../frames/one.png", "../frames/one.png"},
      {"render \"out #2/frame.png\"", "base/out #2/frame.png", "out #2/frame.png"},
      {"load /srv/gauges/nav.gau", "/srv/gauges/nav.gau", "/srv/gauges/nav.gau"},
  };
  for (const Case& c : cases) {
    std::vector<ScenarioCommand> commands = parse_scenario(std::string(c.line) + "\r\n", "base");
    ASSERT_EQ(commands.size(), 1u) << c.line;
    EXPECT_EQ(commands[0].path, c.path) << c.line;
    EXPECT_EQ(commands[0].path_as_written, c.as_written) << c.line;
  }
}

// A byte order mark at the start is no part of the text; tabs and CRs
// separate words like spaces (a file Notepad wrote, with CRLF line ends,
// reads as one written with LF); hex may have leading zeros and fills 64
// bits.
TEST(Scenario, TakesAByteOrderMarkTabsCarriageReturnsAndEveryHexDigit) {
  // The text has four lines, the third of them empty but for its CR. The lone CR in `tick\r3`
  // separates two words and does not end the line.
  auto commands = parse_scenario("\xEF\xBB\xBFset\t0x2D\t0x00000000000000000001\r\nset 1 0xFFFFFFFFFFFFFFFF\r\n\r\ntick\r3\r\n", ".");
  ASSERT_EQ(commands.size(), 3u);
  // The second number has more than sixteen hex digits but a value of 1. Overflow is judged by the
  // value and not by the number of digits, so it is accepted.
  EXPECT_EQ(commands[0].numbers, (std::vector<double>{0x2D, 1}));
  // A double cannot hold 2^64 - 1 exactly. The literal and the parsed number both round to 2^64,
  // so this shows that the largest hex value is accepted, not that its last bit survives.
  EXPECT_EQ(commands[1].numbers[1], 18446744073709551615.0);
  // The empty CRLF line is counted, and the CR inside the `tick` line adds nothing to the count.
  EXPECT_EQ(commands[2].line, 4);
  EXPECT_EQ(commands[2].numbers, (std::vector<double>{3}));
}

// run --help names every operand with its range, stated once in the table
// of operand kinds.
TEST(Scenario, HelpStatesTheRangeOfEveryOperand) {
  std::string help = scenario_verbs_help();
  for (const char* line : {
           "  N of install, use, kill          a whole number from 1 to 16\n",
           "  VAR                              a whole number from 1 to 0xFFFFFFFF\n",
           "  FROM, TO, VALUE of set, set-frames, expect-var, expect-needle any finite number\n",
           "  WITHIN of expect-needle          a number of 0 or more, in the scale's units\n",
           "  DEGREES                          a number from 0 to 360, clockwise from straight up, as a dial is read\n",
           "  WITHIN of expect-needle-angle    a number from 0 to 180\n",
           "  FRAMES, N of tick, repeat        a whole number from 1 to 100000\n",
           "  X, Y                             a whole number from 0 to 2147483647, inside the face; after a panel line, the panel's or GAUGE's face\n",
           "  ID, VALUE of send-event, expect-event a whole number from 0 to 0xFFFFFFFF\n",
           "  R, G, B                          a whole number from 0 to 255\n",
           "  TOL                              a number from 0 to 255\n",
           "  N of expect-cursor               a whole number from -2147483648 to 2147483647\n",
       })
    EXPECT_NE(help.find(line), std::string::npos) << "expected the line \"" << line << "\" in:\n" << help;
}
