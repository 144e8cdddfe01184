#include "base/number_text.h"
#include "model/catalogue_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/host_error.h"
#include "model/built_in_catalogue.h"

namespace {

// The message of the HostError that `read` throws, or "" when it throws none.
template <typename Read>
std::string refusal(Read read) {
  try {
    // Only HostError is turned into a message. An exception of another type passes through and
    // fails the test, and a bad text that is accepted shows as "" against the expected wording.
    read();
  } catch (const HostError& e) {
    // The return type is std::string, so the text is copied while the exception still exists.
    return e.what();
  }
  return "";
}

TEST(CatalogueFile, RefusesEachBadLineNamingFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"# fine\nvariabel 0x500 vs f64 range=0..1\n",
       "my.catalogue:2: unknown word \"variabel\"; a line is a variable or an event"},
      {"variable 0x500 vs\n", "my.catalogue:1: variable takes NUMBER NAME REPRESENTATION and range=LOW..HIGH"},
      {"variable 0x500 vs f64\n", "my.catalogue:1: variable 0x500 needs range=LOW..HIGH"},
      {"variable 0x500 vs f64 step=2\n", "my.catalogue:1: variable 0x500 needs range=LOW..HIGH"},
      {"variable 0x500 vs f64 range=0..1 range=0..2\n", "my.catalogue:1: range= is given twice"},
      {"variable 0x500 vs f64 range=0..1 colour=red\n", "my.catalogue:1: unknown word \"colour=red\""},
      {"variable 0x500 vs f64 range=0..1 extra\n", "my.catalogue:1: unknown word \"extra\""},
      {"variable 0 vs f64 range=0..1\n",
       "my.catalogue:1: variable NUMBER must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
      {"variable 0x100000000 vs f64 range=0..1\n",
       "my.catalogue:1: variable NUMBER must be a whole number from 1 to 0xFFFFFFFF, got \"0x100000000\""},
      {"variable 2.5 vs f64 range=0..1\n",
       "my.catalogue:1: variable NUMBER must be a whole number from 1 to 0xFFFFFFFF, got \"2.5\""},
      {"variable 0x500 9vs f64 range=0..1\n",
       "my.catalogue:1: NAME must be letters, digits and _, starting with a letter, got \"9vs\""},
      {"variable 0x500 v-s f64 range=0..1\n",
       "my.catalogue:1: NAME must be letters, digits and _, starting with a letter, got \"v-s\""},
      {"variable 0x500 vs int range=0..1\n", "my.catalogue:1: REPRESENTATION must be f64, s32 or bits, got \"int\""},
      {"variable 0x500 vs f64 range=0-1\n", "my.catalogue:1: range must be LOW..HIGH, got \"0-1\""},
      {"variable 0x500 vs f64 range=zero..1\n", "my.catalogue:1: range LOW: \"zero\" is not a number"},
      {"variable 0x500 vs f64 range=0..\n", "my.catalogue:1: range HIGH: a number is missing"},
      {"variable 0x500 vs f64 range=10..-10\n", "my.catalogue:1: range 10..-10 is inverted: LOW is above HIGH"},
      {"variable 0x500 vs s32 range=0..5000000000\n",
       "my.catalogue:1: range 0..5000000000 does not fit s32: LOW and HIGH lie from -2147483648 to 2147483647"},
      {"variable 0x500 vs s32 range=-2147483649..0\n",
       "my.catalogue:1: range -2147483649..0 does not fit s32: LOW and HIGH lie from -2147483648 to 2147483647"},
      {"variable 0x500 vs bits range=0..0xFFFFFFFF\n",
       "my.catalogue:1: range 0..0xFFFFFFFF does not fit bits: LOW and HIGH lie from -2147483648 to 2147483647"},
      // Notepad's byte order mark starts the text, and CRLF lines count as lines.
      {"\xEF\xBB\xBF# Notepad\r\nvariabel 0x500 vs f64 range=0..1\r\n",
       "my.catalogue:2: unknown word \"variabel\"; a line is a variable or an event"},
      {"variable 0x500 vs f64 start=3 range=0..2\n", "my.catalogue:1: start 3 lies outside range 0..2"},
      {"variable 0x500 vs f64 range=5..10\n", "my.catalogue:1: start 0 (the default) lies outside range 5..10"},
      {"variable 0x500 vs f64 range=0..1 step=0\n", "my.catalogue:1: step must be above 0, got \"0\""},
      {"variable 0x500 vs f64 range=0..1 step=-1\n", "my.catalogue:1: step must be above 0, got \"-1\""},
      {"variable 0x500 vs f64 range=0..1 unit=\"feet\n", "my.catalogue:1: column 39 opens a quote that is not closed"},
      {"variable 0x500 vs f64 range=0..1 unit=\"feet\"s\n", "my.catalogue:1: column 45 follows a closing quote, which must end its word"},
      {"variable 0x500 \"vs\" f64 range=0..1\n",
       "my.catalogue:1: variable takes NUMBER NAME REPRESENTATION before its keys, got \"vs\""},
      {"variable 0x500 vs f64 range=0..1 un\"it\"=x\n",
       "my.catalogue:1: column 36 holds a quote, which may open only a word, or a value right after KEY="},
      {"variable 0x500 vs f64 range=0..1 \"unit=feet\"\n", "my.catalogue:1: unknown word \"unit=feet\""},
      {"variable 0x500 vs f64 range=0..1 meaning=\"a\x01\"\n",
       "my.catalogue:1: column 44 holds the control character 0x1; tab and CR may stand only between words"},
      {"variable 0x500 vs f64 range=0..1 # a\x1B[0m\n",
       "my.catalogue:1: column 37 holds the control character 0x1B; tab and CR may stand only between words"},
      {"variable 0x500 vs f64 range=0..1\nvariable 0x500 vs2 s32 range=0..1\n",
       "my.catalogue:2: variable 0x500 is declared twice in this file (first on line 1)"},
      {"event 0x11000 up\n", "my.catalogue:1: event takes NUMBER NAME EFFECT"},
      {"event 0x11000 up add 0x2D 1\n", "my.catalogue:1: EFFECT must be none, set, step or toggle, got \"add\""},
      {"event 0x11000 up set 0x2D\n", "my.catalogue:1: set VAR TO is missing a word"},
      {"event 0x11000 up set 0x2D high\n", "my.catalogue:1: set TO: \"high\" is not a number"},
      {"event 0x11000 up step 0x2D 1\n", "my.catalogue:1: step VAR BY wrap|clamp is missing a word"},
      {"event 0x11000 up step 0x2D 1 bounce\n", "my.catalogue:1: step ends with wrap or clamp, got \"bounce\""},
      {"event 0x11000 up step 0x2D 0 wrap\n", "my.catalogue:1: step BY must not be 0"},
      {"event 0x11000 up step 0 1 wrap\n",
       "my.catalogue:1: step VAR must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
      {"event 0x11000 up toggle 0x2A 0\n",
       "my.catalogue:1: toggle MASK must be a whole number from 1 to 0xFFFFFFFF, got \"0\""},
      {"event 0x11000 up none loudly\n", "my.catalogue:1: unknown word \"loudly\""},
      {"event 0x11000 up none\n\nevent 0x11000 down none\n",
       "my.catalogue:3: event 0x11000 is declared twice in this file (first on line 1)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal([&] { parse_catalogue(c.text, "my.catalogue"); }), c.message) << "text: " << c.text;
}

// What only the merged set can tell: whether an event's variable exists,
// and whether a toggled variable holds bits.
TEST(CatalogueFile, MergeRefusesEffectsOnVariablesItLacks) {
  // The last row declares its variable two lines below the event that toggles it, and the refusal
  // still names that f64 at my.catalogue:3. Effects are thus checked against the finished set,
  // whatever the order of the lines, and a variable from the file counts before the built-in one.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"event 0x11000 up step 0x500 1 wrap\n",
       "my.catalogue:1: event 0x11000 acts on variable 0x500, which no catalogue declares"},
      {"event 0x11000 up set 0x500 value\n",
       "my.catalogue:1: event 0x11000 acts on variable 0x500, which no catalogue declares"},
      {"event 0x11000 blink toggle 0x2D 0x1\n",
       "my.catalogue:1: event 0x11000 (my.catalogue:1) toggles bits of variable 0x2D (built in), which is an f64; "
       "toggle needs bits or s32"},
      {"event 0x11000 blink toggle 0x2A 0x1\n\nvariable 0x2A status f64 range=0..255\n",
       "my.catalogue:1: event 0x11000 (my.catalogue:1) toggles bits of variable 0x2A (my.catalogue:3), which is an "
       "f64; toggle needs bits or s32"},
  };
  for (const Case& c : cases) {
    // A new copy for each row keeps it independent of whatever an earlier refused merge left in
    // the catalogue.
    Catalogue merged = built_in_catalogue();
    // Parsing runs inside the lambda too, so a text refused already by the parser shows as a wrong
    // message instead of ending the test.
    EXPECT_EQ(refusal([&] { merge_catalogue(merged, parse_catalogue(c.text, "my.catalogue")); }), c.message)
        << "text: " << c.text;
  }
  // A later file that turns a toggled variable into an f64 is refused at that variable.
  Catalogue merged = built_in_catalogue();
  // This merge has to succeed, for 0x2A holds bits in the built-in set. It stands outside
  // refusal(), so an exception here fails the test.
  merge_catalogue(merged, parse_catalogue("event 0x11000 blink toggle 0x2A 0x1\n", "first.catalogue"));
  // The second text is valid alone and has no event. It is refused because the toggle merged
  // earlier is checked again against the replaced variable, and the message opens with the line
  // that made the change, not with the event's line.
  EXPECT_EQ(refusal([&] {
              merge_catalogue(merged, parse_catalogue("variable 0x2A status f64 range=0..255\n", "second.catalogue"));
            }),
            "second.catalogue:1: event 0x11000 (first.catalogue:1) toggles bits of variable 0x2A (second.catalogue:1), "
            "which is an f64; toggle needs bits or s32");
}

// Event 0x1007F is replaced twice, built in to climb to climb_faster, and the last one merged
// wins. Variable 0x29 is replaced once and must survive the second merge, which does not name it.
TEST(CatalogueFile, LaterEntriesReplaceEarlierOnesOfTheSameKindAndNumber) {
  Catalogue merged = built_in_catalogue();
  merge_catalogue(merged, parse_catalogue("# a vertical speed indicator\n"
                                          "variable 0x29 vertical_speed f64 range=-2000..2000 step=100 "
                                          "unit=\"feet per minute\" meaning=\"rate of climb\"\n"
                                          "event 0x1007F climb step 0x29 100 clamp\n",
                                          "vsi.catalogue"));
  // The leading tab and the trailing comment must not disturb the words between them.
  merge_catalogue(merged, parse_catalogue("\tevent 0x1007F climb_faster step 0x29 500 clamp  # steeper\n",
                                          "steeper.catalogue"));
  const CatalogueVariable* vs = merged.variable(0x29);
  // ASSERT ends the test here, since the checks below read through the pointer.
  ASSERT_NE(vs, nullptr);
  EXPECT_EQ(vs->name, "vertical_speed");
  EXPECT_EQ(vs->unit, "feet per minute");
  EXPECT_EQ(vs->meaning, "rate of climb");
  EXPECT_EQ(vs->low, -2000);
  EXPECT_EQ(vs->high, 2000);
  EXPECT_EQ(vs->step, 100);
  EXPECT_EQ(vs->source, "vsi.catalogue:2");
  const CatalogueEvent* climb = merged.event(0x1007F);
  ASSERT_NE(climb, nullptr);
  EXPECT_EQ(climb->name, "climb_faster");
  EXPECT_EQ(climb->effect.kind, EffectKind::step_clamp);
  // An amount of 100 would mean that the entry from vsi.catalogue was kept or only partly
  // replaced.
  EXPECT_EQ(climb->effect.amount, 500);
  EXPECT_EQ(climb->source, "steeper.catalogue:1");
  // Entries no file names stay as built in; an event is no variable.
  EXPECT_EQ(merged.variable(0x2D)->source, "built in");
  EXPECT_EQ(merged.event(0x1007E)->source, "built in");
  // Both numbers were already in the built-in set, so replacing them leaves the counts as they
  // were. A larger count would mean that entries were added beside the old ones.
  EXPECT_EQ(merged.variables.size(), built_in_catalogue().variables.size());
  EXPECT_EQ(merged.events.size(), built_in_catalogue().events.size());
}

// Compares what an entry means and leaves its source out, because an entry read back from printed
// text carries a new file name and line.
void expect_same_entries(const Catalogue& a, const Catalogue& b) {
  // With equal sizes, finding each number of a in b is enough: b has no room for an entry that a
  // lacks.
  ASSERT_EQ(a.variables.size(), b.variables.size());
  ASSERT_EQ(a.events.size(), b.events.size());
  for (const auto& [number, v] : a.variables) {
    const CatalogueVariable* w = b.variable(number);
    ASSERT_NE(w, nullptr) << "variable " << hex(number);
    EXPECT_EQ(v.name, w->name);
    EXPECT_EQ(v.representation, w->representation) << v.name;
    EXPECT_EQ(v.start, w->start) << v.name;
    // Comparison with == holds 0 and -0 equal, so the sign bit is checked separately.
    EXPECT_EQ(std::signbit(v.start), std::signbit(w->start)) << v.name << ": start=-0 reads back as -0";
    EXPECT_EQ(v.low, w->low) << v.name;
    EXPECT_EQ(v.high, w->high) << v.name;
    EXPECT_EQ(v.step, w->step) << v.name;
    EXPECT_EQ(v.unit, w->unit) << v.name;
    EXPECT_EQ(v.meaning, w->meaning) << v.name;
  }
  // Variable and amount are compared for each effect kind, so an event without an effect must read
  // back with the same values in those fields too.
  for (const auto& [number, e] : a.events) {
    const CatalogueEvent* f = b.event(number);
    ASSERT_NE(f, nullptr) << "event " << hex(number);
    EXPECT_EQ(e.name, f->name);
    EXPECT_EQ(e.effect.kind, f->effect.kind) << e.name;
    EXPECT_EQ(e.effect.variable, f->effect.variable) << e.name;
    EXPECT_EQ(e.effect.amount, f->effect.amount) << e.name;
    EXPECT_EQ(e.meaning, f->meaning) << e.name;
  }
}

TEST(CatalogueFile, PrintedSetReadsBackAsTheSameSet) {
  const Catalogue& built_in = built_in_catalogue();
  EXPECT_EQ(built_in.variables.size(), 11u);
  EXPECT_EQ(built_in.events.size(), 6u);
  std::string printed = print_catalogue(built_in);
  expect_same_entries(built_in, parse_catalogue(printed, "printed.catalogue"));

  // Every key and effect kind, and numbers that need all their digits;
  // the s32 and bits ranges at the ends of 32 bits; a byte order mark and
  // CRLF lines, as Notepad writes them.
  Catalogue merged = built_in;
  merge_catalogue(merged, parse_catalogue("\xEF\xBB\xBFvariable 0xFFFFFFFF odd s32 start=-1 range=-5..0.1 step=0.1 unit=\"#\"\r\n"
                                          "variable 0x9 wide s32 range=-2147483648..2147483647\r\n"
                                          "variable 0xA mask bits range=0..0x7FFFFFFF\r\n"
                                          "variable 0x7 third f64 start=0.333333333333333314829616256247 "
                                          "range=0..1 step=1e-300 meaning=\"a # inside quotes\"\n"
                                          "event 0x1 a set 0x7 value\nevent 0x2 b set 0x7 -0.25\n"
                                          "event 0x3 c step 0x7 0.5 clamp\nevent 0x4 d toggle 0xFFFFFFFF 0xFFFFFFFF\n"
                                          "event 0x5 e none meaning=\"nothing\"\n"
                                          "variable 0x8 fourth f64 start=-0 range=-1..1\n"
                                          "variable 0xB far f64 range=0..5000000000\n",
                                          "odd.catalogue"));
  expect_same_entries(merged, parse_catalogue(print_catalogue(merged), "printed.catalogue"));
  EXPECT_NE(print_catalogue(merged).find("variable 0x7 third f64 start=0.3333333333333333 range=0..1 step=1e-300 "
                                         "meaning=\"a # inside quotes\"  # odd.catalogue:4\n"),
            std::string::npos)
      << print_catalogue(merged);
}

}  // namespace
