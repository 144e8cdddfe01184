// The course card's rotation, the course readout's text and the two knob
// handlers. Every call goes through the ABI guard.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <bit>
#include <cstdint>
#include <string>

#include "edge_f64.h"
#include "guarded_test_calls.h"
#include "navigation_indicator.h"
#include "recording_host.h"

namespace {

bool same_bits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

class CourseRoutines : public ::testing::Test {
 protected:
  void SetUp() override { fail_tests_on_abi_violation(); }
  void TearDown() override { course_readout.text_buffer = nullptr; }
  RecordingHost host{ImportTable};
};

uint16_t x87_control_word() {
  uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  return control;
}

void set_x87_control_word(uint16_t control) { asm volatile("fldcw %0" : : "m"(control)); }

// Precision control (bits 8 and 9) and rounding control (bits 10 and 11).
constexpr uint16_t kPrecisionAndRounding = 0x0F00;
constexpr uint16_t kPrecision24Bits = 0x0000;

struct Setting {
  const char* name;
  uint16_t bits;
  friend std::ostream& operator<<(std::ostream& out, const Setting& s) { return out << s.name; }
};
constexpr Setting kRoundings[] = {{"to nearest", 0x0000}, {"down", 0x0400}, {"up", 0x0800}, {"toward zero", 0x0C00}};

// A real x87 loads an f64 exactly at any precision; qemu's emulation rounds
// the load to the precision set, so at 24 bits no routine that takes an f64
// argument can be run faithfully there.
bool loads_f64_exactly_at_24_bits() {
  const double wide = 359.9;
  double loaded;
  const uint16_t own = x87_control_word();
  const uint16_t narrow = static_cast<uint16_t>((own & ~kPrecisionAndRounding) | kPrecision24Bits);
  asm volatile("fldcw %[narrow]\n\tfldl %[wide]\n\tfstpl %[loaded]\n\tfldcw %[own]"
               : [loaded] "=m"(loaded)
               : [wide] "m"(wide), [narrow] "m"(narrow), [own] "m"(own));
  return same_bits(loaded, wide);
}

// card_rotation called as a host would that left the x87 with this precision
// and rounding; the guard checks that the host's control word comes back.
double card_rotation_under(uint16_t precision_and_rounding, double course) {
  const uint16_t own = x87_control_word();
  set_x87_control_word(static_cast<uint16_t>((own & ~kPrecisionAndRounding) | precision_and_rounding));
  const double turn = abi_call("card_rotation", &card_rotation, course);
  set_x87_control_word(own);
  return turn;
}

// Under each precision control setting a host may have left.
class CardRotation : public CourseRoutines, public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    CourseRoutines::SetUp();
    if (GetParam().bits == kPrecision24Bits && !loads_f64_exactly_at_24_bits())
      GTEST_SKIP() << "this machine's x87 rounds f64 loads at 24-bit precision (an emulator's, not a real one)";
  }
};

// 360 minus the course rounded once to an f64: at 24 bits a plain subtraction
// gives the single-precision difference, at 64 bits the extended one, which
// the store rounds a second time.
TEST_P(CardRotation, TurnIs360MinusTheCourseRoundedOnceToF64WithoutWrapping) {
  const auto [nan, inf, denormal, two_to_63] = kEdgeF64;
  struct Case {
    const char* name;
    double course;
    uint64_t turn_bits;
  };
  const Case cases[] = {
      {"0", 0.0, std::bit_cast<uint64_t>(360.0)},
      {"90", 90.0, std::bit_cast<uint64_t>(270.0)},
      {"180", 180.0, std::bit_cast<uint64_t>(180.0)},
      {"359", 359.0, std::bit_cast<uint64_t>(1.0)},
      {"360", 360.0, std::bit_cast<uint64_t>(0.0)},
      {"400, no wrapping", 400.0, std::bit_cast<uint64_t>(-40.0)},
      {"-10, no wrapping", -10.0, std::bit_cast<uint64_t>(370.0)},
      {"0.5", 0.5, std::bit_cast<uint64_t>(359.5)},
      {"720", 720.0, std::bit_cast<uint64_t>(-360.0)},
      {"0.1: 359.899993896484375 at 24 bits", 0.1, 0x40767E6666666666},
      {"1/3", 1.0 / 3.0, 0x40767AAAAAAAAAAB},
      {"2^-45 + 2^-70: 360 when rounded twice", std::bit_cast<double>(uint64_t{0x3D20000008000000}),
       0x40767FFFFFFFFFFF},
      {"denormal", denormal, std::bit_cast<uint64_t>(360.0)},
      {"1e300", 1e300, std::bit_cast<uint64_t>(-1e300)},
      {"-DBL_MAX: infinity at 24 bits", -DBL_MAX, std::bit_cast<uint64_t>(DBL_MAX)},
      {"2^63", two_to_63, std::bit_cast<uint64_t>(-two_to_63)},
      {"+infinity", inf, std::bit_cast<uint64_t>(-inf)},
      {"-infinity", -inf, std::bit_cast<uint64_t>(inf)},
  };
  for (const Case& c : cases) {
    const double turn = card_rotation_under(GetParam().bits, c.course);
    EXPECT_EQ(std::bit_cast<uint64_t>(turn), c.turn_bits)
        << "course " << c.name << ": expected " << std::bit_cast<double>(c.turn_bits) << " (bits 0x" << std::hex
        << c.turn_bits << "), got " << turn << " (bits 0x" << std::bit_cast<uint64_t>(turn) << ")";
  }
  const double turn = card_rotation_under(GetParam().bits, nan);
  EXPECT_TRUE(std::isnan(turn)) << "course NaN: got " << turn;
}

// The host's rounding mode is kept: 360 - 0.1 lies just above the nearest
// f64, so only rounding up gives the next one.
TEST_P(CardRotation, TurnRoundsTheHostsWay) {
  const uint64_t expected_bits[] = {0x40767E6666666666, 0x40767E6666666666, 0x40767E6666666667, 0x40767E6666666666};
  for (size_t i = 0; i < std::size(kRoundings); ++i) {
    const double turn = card_rotation_under(GetParam().bits | kRoundings[i].bits, 0.1);
    EXPECT_EQ(std::bit_cast<uint64_t>(turn), expected_bits[i])
        << "rounding " << kRoundings[i].name << std::hex << ": expected bits 0x" << expected_bits[i] << ", got 0x"
        << std::bit_cast<uint64_t>(turn);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPrecision, CardRotation,
                         ::testing::Values(Setting{"24-bit precision", kPrecision24Bits},
                                           Setting{"53-bit precision", 0x0200}, Setting{"64-bit precision", 0x0300}));

// The readout's text for every kind of f64: whole degrees toward zero, as
// "%03d"; NaN, infinities and values beyond 64 bits read 000.
TEST_F(CourseRoutines, ReadoutTextForEveryF64) {
  const auto [nan, inf, denormal, two_to_63] = kEdgeF64;
  struct Case {
    const char* name;
    double course;
    const char* text;
  };
  const Case cases[] = {
      {"0", 0.0, "000"},
      {"-0.0", -0.0, "000"},
      {"5", 5.0, "005"},
      {"90", 90.0, "090"},
      {"359", 359.0, "359"},
      {"359.7", 359.7, "359"},
      {"359.9", 359.9, "359"},
      {"-0.6", -0.6, "000"},
      {"-5", -5.0, "-05"},
      {"-45.9", -45.9, "-45"},
      {"-123", -123.0, "-123"},
      {"1000", 1000.0, "1000"},
      {"denormal", denormal, "000"},
      {"negative denormal", -denormal, "000"},
      {"largest 32-bit signed", 2147483647.0, "2147483647"},
      {"smallest 32-bit signed", -2147483648.0, "-2147483648"},
      {"2^31 wraps to the smallest", 2147483648.0, "-2147483648"},
      {"2^32 - 1 wraps to -1", 4294967295.0, "-01"},
      {"2^32 + 7 wraps to 7", 4294967303.0, "007"},
      {"largest below 2^63", two_to_63 - 1024.0, "-1024"},
      {"-2^63", -two_to_63, "000"},
      {"2^63, beyond 64 bits", two_to_63, "000"},
      {"DBL_MAX", DBL_MAX, "000"},
      {"-DBL_MAX", -DBL_MAX, "000"},
      {"+infinity", inf, "000"},
      {"-infinity", -inf, "000"},
      {"NaN", nan, "000"},
  };
  char buffer[64];
  course_readout.text_buffer = buffer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(buffer, '#', sizeof buffer);
    double result = abi_call("course_readout_text", &course_readout_text, c.course);
    EXPECT_TRUE(same_bits(result, c.course)) << "returns its argument: expected " << c.course << ", got " << result;
    ASSERT_NE(std::memchr(buffer, '\0', sizeof buffer), nullptr) << "no NUL written";
    EXPECT_STREQ(buffer, c.text);
    size_t written = std::strlen(buffer) + 1;
    for (size_t i = written; i < sizeof buffer; ++i)
      ASSERT_EQ(buffer[i], '#') << "byte " << i << " past the text's NUL was written";
  }
}

// The longest texts fit a buffer of exactly 12 bytes (AddressSanitizer
// guards its end on the native build), and nothing past byte 12 is written.
TEST_F(CourseRoutines, ReadoutWritesAtMostTwelveBytes) {
  for (double course : {-2147483648.0, 2147483647.0, 2147483648.0, -1e9, 999.0}) {
    SCOPED_TRACE(::testing::Message() << "course " << course);
    auto exact = std::make_unique<char[]>(12);
    course_readout.text_buffer = exact.get();
    abi_call("course_readout_text", &course_readout_text, course);
    EXPECT_LE(std::strlen(exact.get()), 11u);

    char fenced[32];
    std::memset(fenced, '#', sizeof fenced);
    course_readout.text_buffer = fenced;
    abi_call("course_readout_text", &course_readout_text, course);
    EXPECT_STREQ(fenced, exact.get()) << "same text into any buffer";
    for (size_t i = 12; i < sizeof fenced; ++i) ASSERT_EQ(fenced[i], '#') << "byte " << i << " written";
  }
}

// A null text_buffer is not written through; the course is still returned.
// The buffer is read afresh at every call.
TEST_F(CourseRoutines, ReadoutFollowsTheHostsBufferPointer) {
  course_readout.text_buffer = nullptr;
  for (double course : {0.0, 359.9, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    double result = abi_call("course_readout_text", &course_readout_text, course);
    EXPECT_TRUE(same_bits(result, course)) << "null buffer: expected " << course << ", got " << result;
  }

  char first[16] = "untouched";
  char second[16] = "untouched";
  course_readout.text_buffer = first;
  abi_call("course_readout_text", &course_readout_text, 42.0);
  course_readout.text_buffer = second;
  abi_call("course_readout_text", &course_readout_text, 7.0);
  EXPECT_STREQ(first, "042");
  EXPECT_STREQ(second, "007");
}

TEST_F(CourseRoutines, EachKnobHalfSendsItsOneEvent) {
  using Handler = uint32_t(GAUGE_CALL*)(uint32_t, uint32_t);
  struct Case {
    const char* name;
    Handler handler;
    uint32_t event;
  };
  const Case cases[] = {
      {"course_knob_left", &course_knob_left, 0x1007E},
      {"course_knob_right", &course_knob_right, 0x1007F},
  };
  struct Arguments {
    uint32_t first, second, send_event_result;
  };
  const Arguments arguments[] = {{0, 0, 0}, {1, 2, 1}, {0xFFFFFFFF, 0x12345678, 0xDEADBEEF}};
  for (const Case& c : cases) {
    for (const Arguments& a : arguments) {
      SCOPED_TRACE(::testing::Message() << c.name << "(" << a.first << ", " << a.second << ")");
      host.calls.clear();
      host.results[kSlotSendEvent] = a.send_event_result;
      uint32_t result = abi_call(c.name, c.handler, a.first, a.second);
      EXPECT_EQ(result, 0u) << "expected 0, got " << result;
      const std::vector<ServiceCall> expected{{kSlotSendEvent, {c.event, 1}}};
      EXPECT_EQ(host.calls, expected) << "expected:\n" << describe(expected) << "got:\n" << describe(host.calls);
    }
  }
}

}  // namespace
