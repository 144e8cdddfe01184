#include "commands/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/host_error.h"
#include "commands/variable_settings.h"

namespace {

// Splits on runs of white space and knows no quoting, so a case here cannot hold an empty argument
// or one with a blank inside.
std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  return w;
}

// Reads "COMMAND ARGS..." as gaugehost's main does.
CommandLine parse(const std::string& text) {
  std::vector<std::string> w = words(text);
  const CommandSpec* command = find_command(w.at(0));
  // Thrown as logic_error and not HostError, so a mistyped command in a refusal case escapes the
  // catch there and fails the test instead of being compared as a refusal.
  if (!command) throw std::logic_error("no command " + w[0]);
  return parse_command_line(*command, std::vector<std::string>(w.begin() + 1, w.end()));
}

TEST(CommandLine, RefusesEveryBadOptionWithOneLine) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"inspect", "inspect: MODULE is missing"},
      {"inspect a.gau b.gau", "inspect: unexpected argument \"b.gau\""},
      {"inspect a.gau --scale 2", "inspect: unknown option \"--scale\""},
      {"run", "run: SCENARIO is missing"},
      {"run a.scn --set 1=1", "run: unknown option \"--set\""},

      {"render m.gau", "render: -o OUT.png is missing"},
      {"render m.gau -o", "render -o needs a value, OUT.png"},
      {"render m.gau -o a.png -o b.png", "render -o is given twice"},
      {"render -o a.png", "render: MODULE is missing"},
      {"render m.gau -o a.png --scale 2.5", "render --scale must be a whole number from 1 to 16, got \"2.5\""},
      {"render m.gau -o a.png --scale 0", "render --scale must be a whole number from 1 to 16, got \"0\""},
      {"render m.gau -o a.png --scale -2", "render --scale must be a whole number from 1 to 16, got \"-2\""},
      {"render m.gau -o a.png --scale 17", "render --scale must be a whole number from 1 to 16, got \"17\""},
      {"render m.gau -o a.png --scale 1e30", "render --scale must be a whole number from 1 to 16, got \"1e30\""},
      {"render m.gau -o a.png --scale two", "render --scale: \"two\" is not a number"},
      {"render m.gau -o a.png --scale 2 --scale 2", "render --scale is given twice"},
      {"render m.gau -o a.png --scale", "render --scale needs a value, N"},
      {"render m.gau -o a.png --set 0x2D", "render --set takes VAR=VALUE, got \"0x2D\""},
      {"render m.gau -o a.png --set -5=1",
       "render --set variable must be a whole number from 1 to 0xFFFFFFFF, got \"-5\""},
      {"render m.gau -o a.png --set 0=1",
       "render --set variable must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
      {"render m.gau -o a.png --set 1.5=1",
       "render --set variable must be a whole number from 1 to 0xFFFFFFFF, got \"1.5\""},
      {"render m.gau -o a.png --set 0x100000000=1",
       "render --set variable must be a whole number from 1 to 0xFFFFFFFF, got \"0x100000000\""},
      {"render m.gau -o a.png --set 0x2D=fast", "render --set 0x2D: \"fast\" is not a number"},
      {"render m.gau -o a.png --set 0x2D=", "render --set 0x2D: a number is missing"},
      {"render m.gau -o a.png --set 0x2D=1e999", "render --set 0x2D: \"1e999\" is not a number"},
      {"render m.gau -o a.png --set 0x2D=0x-5", "render --set 0x2D: \"0x-5\" is not a number: hex takes no sign"},
      {"render m.gau -o a.png --set -0x2D=1", "render --set variable: \"-0x2D\" is not a number: hex takes no sign"},
      {"render m.gau -o a.png --scale 0x+2", "render --scale: \"0x+2\" is not a number: hex takes no sign"},
      {"render m.gau -o a.png --set 0x2D=1 --set 45=2", "render --set names variable 0x2D twice"},
      {"render m.gau -o a.png --settings", "render --settings needs a value, FILE"},
      {"render m.gau -o a.png --frames 3", "render: unknown option \"--frames\""},

      {"bench m.gau --frames 1e30", "bench --frames must be a whole number from 1 to 100000000, got \"1e30\""},
      {"bench m.gau --frames 0", "bench --frames must be a whole number from 1 to 100000000, got \"0\""},
      {"bench m.gau --frames -1", "bench --frames must be a whole number from 1 to 100000000, got \"-1\""},
      {"bench m.gau --frames 2.5", "bench --frames must be a whole number from 1 to 100000000, got \"2.5\""},
      {"bench m.gau --frames", "bench --frames needs a value, N"},
      {"bench m.gau --frames 5 --frames 6", "bench --frames is given twice"},
      {"bench m.gau --set -1=3", "bench --set variable must be a whole number from 1 to 0xFFFFFFFF, got \"-1\""},
      {"bench m.gau --sweep 0x2D", "bench --sweep takes VAR=STEP, got \"0x2D\""},
      {"bench m.gau --sweep 0x2D=1 --sweep 0x2D=2", "bench --sweep names variable 0x2D twice"},
      {"bench m.gau --sweep 4294967296=1",
       "bench --sweep variable must be a whole number from 1 to 0xFFFFFFFF, got \"4294967296\""},

      {"soak m.gau --cycles 1", "soak --cycles must be a whole number from 2 to 100000000, got \"1\""},
      {"soak m.gau --cycles 2.5", "soak --cycles must be a whole number from 2 to 100000000, got \"2.5\""},
      {"soak m.gau --cycles 0x7FFFFFFFFFFFFFFF",
       "soak --cycles must be a whole number from 2 to 100000000, got \"0x7FFFFFFFFFFFFFFF\""},
      {"soak m.gau --cycles", "soak --cycles needs a value, N"},
      {"soak m.gau --scale 2", "soak: unknown option \"--scale\""},

      {"view m.gau --scale 9", "view --scale must be a whole number from 1 to 8, got \"9\""},
      {"view m.gau --scale 2.5", "view --scale must be a whole number from 1 to 8, got \"2.5\""},
      {"view --scale 2", "view: MODULE is missing"},

      {"catalogue extra.catalogue", "catalogue: unexpected argument \"extra.catalogue\""},

      {"bitmaps", "bitmaps: MODULE is missing"},
      {"bitmaps m.gau", "bitmaps: DIR is missing"},
      {"bitmaps --transparent m.gau", "bitmaps: DIR is missing"},
      {"bitmaps m.gau out extra", "bitmaps: unexpected argument \"extra\""},
      {"bitmaps m.gau out --transparent --transparent", "bitmaps --transparent is given twice"},
      {"bitmaps m.gau out --scale 2", "bitmaps: unknown option \"--scale\""},
      {"catalogue --catalogue", "catalogue --catalogue needs a value, FILE"},
      {"inspect m.gau --catalogue a.catalogue --catalogue", "inspect --catalogue needs a value, FILE"},
  };
  for (const Case& c : cases) {
    try {
      parse(c.line);
      ADD_FAILURE() << "gaugehost " << c.line << ": expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      std::string got = e.what();
      EXPECT_EQ(got, c.message) << "gaugehost " << c.line;
    }
  }
}

TEST(CommandLine, ReadsWhatIsGivenAndFallsBackForTheRest) {
  CommandLine line = parse("bench m.gau --sweep 0x2D=-0.5 --set 0x29=-6 --set 7=1e3 --frames 0x10");
  EXPECT_EQ(line.command().id, CommandId::bench);
  EXPECT_EQ(line.operand(), "m.gau");
  EXPECT_EQ(line.whole("--frames"), 16);
  ASSERT_EQ(line.settings("--set").size(), 2u);
  EXPECT_EQ(line.settings("--set")[0].variable, 0x29u);
  EXPECT_EQ(line.settings("--set")[0].number, -6);
  EXPECT_EQ(line.settings("--set")[1].variable, 7u);
  EXPECT_EQ(line.settings("--set")[1].number, 1000);
  ASSERT_EQ(line.settings("--sweep").size(), 1u);
  EXPECT_EQ(line.settings("--sweep")[0].number, -0.5);
  EXPECT_FALSE(line.given("--settings"));
  EXPECT_EQ(line.text("--settings"), "");

  CommandLine defaults = parse("soak m.gau");
  EXPECT_EQ(defaults.whole("--cycles"), 1000);
  EXPECT_TRUE(defaults.settings("--set").empty());
  EXPECT_EQ(parse("view m.gau").whole("--scale"), 1);
  EXPECT_EQ(parse("render m.gau -o out.png --scale 16").whole("--scale"), 16);
  EXPECT_EQ(parse("render -o out.png m.gau").text("-o"), "out.png") << "the operand may follow the options";

  EXPECT_EQ(parse("run a.scn --catalogue one.catalogue --catalogue two.catalogue").texts("--catalogue"),
            (std::vector<std::string>{"one.catalogue", "two.catalogue"}));
  EXPECT_TRUE(parse("view m.gau").texts("--catalogue").empty());
  CommandLine bitmaps = parse("bitmaps --transparent m.gau out");
  EXPECT_EQ(bitmaps.operand(0), "m.gau");
  EXPECT_EQ(bitmaps.operand(1), "out") << "operands are taken in order, wherever a flag stands";
  EXPECT_TRUE(bitmaps.given("--transparent"));
  EXPECT_FALSE(parse("bitmaps m.gau out").given("--transparent"));
  CommandLine catalogue = parse("catalogue");
  EXPECT_EQ(catalogue.command().id, CommandId::catalogue);
  EXPECT_EQ(catalogue.operand(), "") << "catalogue takes no operand";
}

// Help wins over errors on the same line: the first case lacks its MODULE, the second has no -o
// and a scale of 99, beyond render's limit of 16, yet neither throws. A caller must therefore look
// at help() before relying on the operand or on required options, which may be absent.
TEST(CommandLine, HelpAnywhereEndsTheReading) {
  for (const char* text : {"render --help", "render m.gau --scale 99 -h", "inspect --help", "run -h"}) {
    CommandLine line = parse(text);
    EXPECT_TRUE(line.help()) << text;
  }
}

TEST(CommandLine, UsageAndHelpComeFromTheTable) {
  EXPECT_EQ(command_usage(*find_command("render")),
            "render MODULE -o OUT.png [--settings FILE] [--set VAR=VALUE ...] [--scale N] [--catalogue FILE ...]");
  EXPECT_EQ(command_usage(*find_command("catalogue")), "catalogue [--catalogue FILE ...]");
  EXPECT_EQ(command_usage(*find_command("bitmaps")), "bitmaps MODULE DIR [--transparent]");
  EXPECT_EQ(find_command("jump"), nullptr);
  std::string program = program_usage();
  for (const CommandSpec& c : command_table()) {
    EXPECT_NE(program.find("  " + command_usage(c) + "\n"), std::string::npos) << c.name;
    std::string help = command_help(c);
    EXPECT_EQ(help.rfind("usage: gaugehost " + command_usage(c) + "\n", 0), 0u) << help;
    for (const OptionSpec& o : c.options) EXPECT_NE(help.find(o.meaning), std::string::npos) << c.name << " " << o.name;
  }
  // Each option's help line ends with the limits of its value.
  for (const char* line : {"  --scale N           draw each face pixel N x N (a whole number from 1 to 16, default 1)\n",
                           "  --frames N          time N frames (a whole number from 1 to 100000000, default 2000)\n",
                           "  --cycles N          run N cycles (a whole number from 2 to 100000000, default 1000)\n",
                           "  --set VAR=VALUE     set variable VAR to VALUE before the first frame (VAR a whole number from 1 to 0xFFFFFFFF, VALUE any finite number)\n",
                           "(VAR a whole number from 1 to 0xFFFFFFFF, STEP any finite number)\n",
                           "  --transparent       write pure black as fully transparent pixels, not as opaque black\n"}) {
    bool found = false;
    for (const CommandSpec& c : command_table()) found = found || command_help(c).find(line) != std::string::npos;
    EXPECT_TRUE(found) << "no command's --help holds \"" << line << "\"";
  }
  std::string run_help = command_help(*find_command("run"));
  for (const char* verb : {"  load [PATH]", "  expect-pixel [GAUGE] X Y R G B [TOL]", "  expect-help [GAUGE] X Y ID",
                            "  expect-text [GAUGE] X Y \"TEXT\"", "  panel FILE.panel"})
    EXPECT_NE(run_help.find(verb), std::string::npos) << "run --help lacks \"" << verb << "\":\n" << run_help;
}

// Both READMEs list every command by its usage line as the table gives it.
TEST(CommandLine, ReadmesListEveryCommandOfTheTable) {
  // GAUGE_SOURCE_DIR must name the root of the source tree, since both paths are appended to it.
  // The files are read when the test runs, so the sources have to be at hand then.
  for (const char* readme : {"/README.md", "/host/README.md"}) {
    std::ifstream in(std::string(GAUGE_SOURCE_DIR) + readme);
    ASSERT_TRUE(in) << "cannot read " << GAUGE_SOURCE_DIR << readme;
    std::stringstream text;
    text << in.rdbuf();
    // The newline after the usage is part of the search: a README line that goes on past the
    // usage, or lacks a newly added option, fails.
    for (const CommandSpec& c : command_table())
      EXPECT_NE(text.str().find("gaugehost " + command_usage(c) + "\n"), std::string::npos)
          << readme << " does not list \"gaugehost " << command_usage(c) << "\"";
  }
}

TEST(VariableSettings, ReadsSetLinesAndRefusesTheRest) {
  // As Notepad writes it: a byte order mark, CRLF lines.
  auto settings = parse_settings("\xEF\xBB\xBF# away from rest\r\nset 0x2D 60\r\n\r\nset 0x29 -6   # bar up\r\n", "rest.scn");
  ASSERT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings[0].variable, 0x2Du);
  EXPECT_EQ(settings[0].number, 60);
  EXPECT_EQ(settings[1].variable, 0x29u);
  EXPECT_EQ(settings[1].number, -6);

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"set 0x2D 1\ntick\n", "rest.scn:2: a settings file holds only set lines"},
      {"set -1 1\n", "rest.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"-1\""},
      {"set 2.5 1\n", "rest.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"2.5\""},
      {"set 0x100000000 1\n",
       "rest.scn:1: set VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0x100000000\""},
      {"set 1\n", "rest.scn:1: set takes 2 numbers, got 1"},
  };
  for (const Case& c : cases) {
    try {
      parse_settings(c.text, "rest.scn");
      ADD_FAILURE() << "\"" << c.text << "\": expected \"" << c.message << "\", got no error";
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
