/*
 * Plays a scenario file against a gauge and reports expectations that do not hold. run_command
 * reads and parses the whole text, then ScenarioRun carries out the commands in order on one model
 * and the current session. A failed expectation is printed and counted, and the run goes on; a
 * command that cannot be carried out throws HostError and ends it. The count decides the exit
 * code.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "commands.h"
#include "gauge_session.h"
#include "png_file.h"
#include "scenario.h"

static const char help[] =
    "usage: gaugehost run SCENARIO\n"
    "Runs a scenario file: one command per line, # comments, numbers decimal or\n"
    "0x hex, paths relative to the scenario file.\n"
    "  load PATH | set VAR VALUE | tick [N] | click X Y | render PATH.png\n"
    "  expect-event ID VALUE | expect-no-event | expect-var VAR VALUE\n"
    "  expect-pixel X Y R G B [TOL] | expect-not-pixel X Y R G B [TOL]\n"
    "  expect-cursor X Y N | expect-help X Y ID\n"
    "A failed expectation prints its line, expected and got; the run exits 1.\n";

namespace {

// Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0xFF8000 reads (255, 128,
// 0).
std::string colour_text(uint32_t rgb) {
  return "(" + std::to_string(rgb >> 16 & 0xFF) + ", " + std::to_string(rgb >> 8 & 0xFF) + ", " +
         std::to_string(rgb & 0xFF) + ")";
}

// Ten significant digits without trailing zeros, where std::to_string would print six decimals.
std::string number_text(double v) {
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

// Holds what lasts between commands: the model with its variables and event log, the session if
// one is loaded, and how far the log has been checked.
class ScenarioRun {
 public:
  explicit ScenarioRun(const std::string& file) : file_(file) {}

  // Returns the number of failed expectations.
  int run(const std::vector<ScenarioCommand>& commands) {
    for (const ScenarioCommand& c : commands) step(c);
    session_.reset();
    return failures_;
  }

 private:
  void fail(const ScenarioCommand& c, const std::string& expected, const std::string& got) {
    std::fprintf(stderr, "%s:%d: expected %s, got %s\n", file_.c_str(), c.line, expected.c_str(), got.c_str());
    ++failures_;
  }

  GaugeSession& session(const ScenarioCommand& c) {
    if (!session_) throw HostError(file_ + ":" + std::to_string(c.line) + ": no module is loaded");
    return *session_;
  }

  // A loaded session is not enough: load clears drawn_, so a frame can be read once a tick has run
  // since.
  const Canvas& frame(const ScenarioCommand& c) {
    if (!drawn_) throw HostError(file_ + ":" + std::to_string(c.line) + ": no frame has been drawn; tick first");
    return *session(c).host().frame();
  }

  static uint32_t u32(double v) { return operand_u32(v); }
  static int32_t s32(double v) { return operand_s32(v); }

  void step(const ScenarioCommand& c) {
    const auto& n = c.numbers;
    switch (c.verb) {
      case ScenarioVerb::load:
        // The old session ends before the new one is made, so the two never overlap. The model
        // stays, and with it the variables set before the load and the position in the event log.
        session_.reset();
        drawn_ = false;
        session_ = std::make_unique<GaugeSession>(c.path, model_);
        break;
      case ScenarioVerb::set:
        model_.set(u32(n[0]), n[1]);
        break;
      case ScenarioVerb::tick: {
        double count = n.empty() ? 1 : n[0];
        if (count < 0 || count > 100000) throw HostError(file_ + ":" + std::to_string(c.line) + ": tick count out of range");
        for (int i = 0; i < int(count); ++i) session(c).tick();
        // A tick of 0 draws nothing and leaves the flag as it was.
        drawn_ = drawn_ || count >= 1;
        break;
      }
      case ScenarioVerb::click:
        session(c).host().click(s32(n[0]), s32(n[1]));
        break;
      // Events are matched strictly in log order. A mismatch uses up its event too, so the next
      // expect-event compares with the one after it.
      case ScenarioVerb::expect_event: {
        const auto& events = model_.events();
        std::string expected = "event " + hex(u32(n[0])) + " with value " + std::to_string(u32(n[1]));
        if (consumed_ >= events.size()) {
          fail(c, expected, "no further event");
        } else {
          const LoggedEvent& e = events[consumed_++];
          if (e.id != u32(n[0]) || e.value != u32(n[1]))
            fail(c, expected, "event " + hex(e.id) + " with value " + std::to_string(e.value));
        }
        break;
      }
      case ScenarioVerb::expect_no_event:
        if (consumed_ < model_.events().size()) {
          const LoggedEvent& e = model_.events()[consumed_];
          fail(c, "no further event", "event " + hex(e.id) + " with value " + std::to_string(e.value));
          // Skips the surplus events, so that they are reported once and later expectations look
          // at newer ones.
          consumed_ = model_.events().size();
        }
        break;
      case ScenarioVerb::expect_var: {
        double got = model_.value(u32(n[0]));
        // Compares with a small margin, as decimal values such as 0.1 have no exact double.
        if (std::fabs(got - n[1]) > 1e-9)
          fail(c, "variable " + hex(u32(n[0])) + " = " + number_text(n[1]), number_text(got));
        break;
      }
      case ScenarioVerb::expect_pixel:
      case ScenarioVerb::expect_not_pixel: {
        const Canvas& f = frame(c);
        int32_t x = s32(n[0]), y = s32(n[1]);
        // A pixel off the face ends the run instead of counting as a failure, as there is no
        // colour to compare.
        if (x < 0 || y < 0 || x >= f.width || y >= f.height)
          throw HostError(file_ + ":" + std::to_string(c.line) + ": pixel (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") lies outside the " + std::to_string(f.width) + " x " +
                          std::to_string(f.height) + " face");
        uint32_t got = f.at(x, y);
        // The optional sixth number applies to each channel by itself: with 2, a wanted 100
        // accepts 98 to 102. Without it the match must be exact.
        double tolerance = n.size() > 5 ? n[5] : 0;
        bool close_enough = std::fabs(double(got >> 16 & 0xFF) - n[2]) <= tolerance &&
                    std::fabs(double(got >> 8 & 0xFF) - n[3]) <= tolerance &&
                    std::fabs(double(got & 0xFF) - n[4]) <= tolerance;
        // Packed for the message alone; the comparison above uses the numbers as given.
        uint32_t want = u32(n[2]) << 16 | u32(n[3]) << 8 | u32(n[4]);
        std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (c.verb == ScenarioVerb::expect_pixel && !close_enough) fail(c, colour_text(want) + at, colour_text(got));
        if (c.verb == ScenarioVerb::expect_not_pixel && close_enough)
          fail(c, "a colour other than " + colour_text(want) + at, colour_text(got));
        break;
      }
      case ScenarioVerb::render:
        write_png(frame(c), c.path, 1);
        break;
      case ScenarioVerb::expect_cursor: {
        int32_t got = session(c).host().pointer_at(s32(n[0]), s32(n[1])).cursor;
        if (got != s32(n[2])) fail(c, "cursor " + std::to_string(s32(n[2])), "cursor " + std::to_string(got));
        break;
      }
      case ScenarioVerb::expect_help: {
        uint32_t got = session(c).host().pointer_at(s32(n[0]), s32(n[1])).help_id;
        if (got != u32(n[2])) fail(c, "help id " + hex(u32(n[2])), "help id " + hex(got));
        break;
      }
    }
  }

  std::string file_;
  SimulatorModel model_;
  // Declared after model_, so it is destroyed first, also when a command throws; the session was
  // built on that model.
  std::unique_ptr<GaugeSession> session_;
  bool drawn_ = false;
  size_t consumed_ = 0;
  int failures_ = 0;
};

}  // namespace

int run_command(const Arguments& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(help, stdout);
    return 0;
  }
  if (args.size() != 1) throw HostError(std::string("run takes one scenario file\n") + help);
  const std::string& file = args[0];
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostError(file + ": cannot open the scenario");
  std::stringstream text;
  text << in.rdbuf();
  // Paths in the scenario are taken from its own folder: tests/a.txt gives tests, and a bare file
  // name gives the current directory.
  auto slash = file.find_last_of("/\\");
  std::string base = slash == std::string::npos ? "." : file.substr(0, slash);
  auto commands = parse_scenario(text.str(), base);
  int failures = ScenarioRun(file).run(commands);
  if (failures) {
    std::fprintf(stderr, "%s: %d expectation(s) failed\n", file.c_str(), failures);
    return 1;
  }
  std::printf("%s: passed\n", file.c_str());
  return 0;
}
