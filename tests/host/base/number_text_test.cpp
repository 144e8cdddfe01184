/*
 * Pins how a number is read from text, printed back and held to a range. The tests walk tables of
 * literal cases and compare with exact equality, so no rounding slack hides a changed digit.
 * Refusals arrive as HostError, and the whole message is compared, opening with the label that the
 * caller passed in.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/host_error.h"

using namespace std::string_literals;

// Every form a number is written in, and its value.
TEST(NumberText, ReadsEachFormExactly) {
  struct Case {
    std::string word;
    double value;
  } cases[] = {
      {"0", 0},
      {"-6", -6},
      {"+7", 7},
      {"359.5", 359.5},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"1e3", 1000},
      {"1E-3", 0.001},
      {"2.5e+2", 250},
      {"0x2D", 0x2D},
      {"0XfF", 255},
      {"0x0000000000000000000000001", 1},
      {"0xFFFFFFFF", 4294967295.0},
      {"0xFFFFFFFFFFFFFFFF", 18446744073709551615.0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_number(c.word, "n"), c.value) << c.word;
}

// A word has to be used up whole: a blank at either end, a stray letter or an exponent without
// digits refuses it. So do magnitudes a double cannot hold, 1e999 above and 1e-999 below. The word
// with \000 needs the s suffix, because a plain literal would end at the zero byte; an octal
// escape stops after three digits, so the word holds 4, a zero byte and 5, and the message spells
// the middle one \x00.
TEST(NumberText, RefusesEverythingElseWithOneLine) {
  struct Case {
    std::string word;
    const char* message;
  } cases[] = {
      {"", "n: a number is missing"},
      {"0x-5", "n: \"0x-5\" is not a number: hex takes no sign"},
      {"0x+7", "n: \"0x+7\" is not a number: hex takes no sign"},
      {"-0x5", "n: \"-0x5\" is not a number: hex takes no sign"},
      {"0x", "n: \"0x\" is not a number: no hex digit follows 0x"},
      {"0x10000000000000000", "n: \"0x10000000000000000\" is too large: hex ends at 0xFFFFFFFFFFFFFFFF"},
      {"0x1g", "n: \"0x1g\" is not a number"},
      {"0x1 ", "n: \"0x1 \" is not a number"},
      {"4\0005"s, "n: \"4\\x005\" is not a number"},
      {" 4", "n: \" 4\" is not a number"},
      {"1e999", "n: \"1e999\" is not a number"},
      {"1e-999", "n: \"1e-999\" is not a number"},
      {"infinity", "n: \"infinity\" is not a number"},
      {"0b101", "n: \"0b101\" is not a number"},
      {"1_000", "n: \"1_000\" is not a number"},
      {"e5", "n: \"e5\" is not a number"},
      {"1e+", "n: \"1e+\" is not a number"},
      {"+-1", "n: \"+-1\" is not a number"},
  };
  for (const Case& c : cases) {
    try {
      double v = parse_number(c.word, "n");
      ADD_FAILURE() << "\"" << c.word << "\": expected \"" << c.message << "\", got the number " << v;
    } catch (const HostError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// The printed text is the shortest that reads back as the same double.
TEST(NumberText, PrintsTheShortestTextThatReadsBack) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {12.5, "12.5"},
      {-6, "-6"},
      {66000, "66000"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-9, "1e-09"},
      {4294967295.0, "4294967295"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(number_text(c.value), c.text);
    // Shortest must not mean lossy: 0.1 + 0.2 needs all 17 digits, since 0.3 reads back as a
    // different double.
    EXPECT_EQ(parse_number(number_text(c.value), "n"), c.value) << c.text;
  }
  EXPECT_EQ(hex(0x1007E), "0x1007E");
  EXPECT_EQ(colour_text(0xFF8000), "(255, 128, 0)");
}

TEST(NumberText, StatesAndChecksRanges) {
  const NumberRange channel{.low = 0, .high = 255, .whole = true, .hex = false};
  // The lowest double is -max(); min() is the smallest positive normal value and would shut out
  // zero and the negatives.
  const NumberRange any{.low = -std::numeric_limits<double>::max(), .high = std::numeric_limits<double>::max(),
                        .whole = false, .hex = false};
  EXPECT_EQ(range_text(channel), "a whole number from 0 to 255");
  EXPECT_EQ(range_text(kVariableNumbers), "a whole number from 1 to 0xFFFFFFFF");
  EXPECT_EQ(range_text(any), "any finite number");
  EXPECT_EQ(range_text({.low = 0, .high = std::numeric_limits<double>::max(), .whole = false, .hex = false}),
            "a number of 0 or more");
  struct Case {
    double value;
    bool in;
  } cases[] = {{0, true}, {255, true}, {-1, false}, {256, false}, {2.5, false}};
  // 2.5 lies between 0 and 255 and is out only because the range asks for whole numbers; both ends
  // count as in.
  for (const Case& c : cases) EXPECT_EQ(in_range(c.value, channel), c.in) << c.value;
  try {
    require_in_range(2.5, channel, "R", "2.5");
    ADD_FAILURE() << "2.5 is no whole number";
  } catch (const HostError& e) {
    EXPECT_EQ(std::string(e.what()), "R must be a whole number from 0 to 255, got \"2.5\"");
  }
}
