// The five annunciator callbacks: the TO/FROM latch table, the blanking bit,
// the GS flag's truncation over every kind of f64, the BC lamp and NAV flag
// bits, and the module-level variables read as the last lookup left them.
// Every call goes through the ABI guard.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "edge_f64.h"
#include "guarded_test_calls.h"
#include "navigation_indicator.h"
#include "recording_host.h"

namespace {

using IconCallback = double(GAUGE_CALL*)(ModuleVariable*);

double stored_value(const IconElement& icon) { return variable_f64(icon.variable); }

void set_state_variables(int32_t nav_status, int32_t to_from, int32_t nav_flags, double gs_signal) {
  set_variable_s32(nav_status_var, nav_status);
  set_variable_s32(to_from_var, to_from);
  set_variable_s32(nav_flags_var, nav_flags);
  set_variable_f64(gs_signal_var, gs_signal);
}

class Annunciators : public ::testing::Test {
 protected:
  void SetUp() override {
    fail_tests_on_abi_violation();
    to_latch = 0;
    from_latch = 0;
    set_state_variables(0, 0, 0, 0.0);
    for (IconElement* icon : {&to_icon, &from_icon, &gs_flag_icon, &bc_lamp_icon, &nav_flag_icon})
      set_variable_f64(icon->variable, -7.0);  // a value no callback stores
  }
  RecordingHost host{ImportTable};
};

struct Triangle {
  const char* name;
  IconCallback callback;
  IconElement* icon;
  uint32_t* latch;
  int32_t own_code;
};

const Triangle kTriangles[] = {
    {"to_icon_state", &to_icon_state, &to_icon, &to_latch, 1},
    {"from_icon_state", &from_icon_state, &from_icon, &from_latch, 2},
};

// The latch table, with the blanking bit clear. "Own" is the triangle's own
// code (1 for TO, 2 for FROM); "other" the other triangle's.
TEST_F(Annunciators, TriangleLatchTable) {
  enum CodeKind { kOwn, kOther, kLiteral };
  struct Case {
    uint32_t latch_before;
    CodeKind kind;
    int32_t literal_code;
    uint32_t latch_after;
    double result;
  };
  const Case cases[] = {
      {0, kOwn, 0, 1, 1.0},
      {0, kLiteral, 0, 0, 0.0},
      {0, kOther, 0, 0, 0.0},
      {0, kLiteral, 3, 0, 0.0},
      {0, kLiteral, -1, 0, 0.0},
      {0, kLiteral, 0x101, 0, 0.0},  // own code only in the low byte
      {0, kLiteral, 0x102, 0, 0.0},
      {0, kLiteral, std::numeric_limits<int32_t>::min(), 0, 0.0},
      {1, kLiteral, 0, 0, 0.0},
      {1, kOwn, 0, 1, 1.0},
      {1, kOther, 0, 1, 1.0},
      {1, kLiteral, 3, 1, 1.0},
      {1, kLiteral, -1, 1, 1.0},
      {1, kLiteral, 0x100, 1, 1.0},  // zero only in the low byte
      {1, kLiteral, std::numeric_limits<int32_t>::max(), 1, 1.0},
  };
  for (const Triangle& t : kTriangles) {
    for (const Case& c : cases) {
      int32_t code = c.kind == kOwn ? t.own_code : c.kind == kOther ? 3 - t.own_code : c.literal_code;
      SCOPED_TRACE(::testing::Message() << t.name << ": latch " << c.latch_before << ", code " << code);
      *t.latch = c.latch_before;
      set_variable_s32(t.icon->variable, 0);
      set_state_variables(0, code, 0, 0.0);
      double result = abi_call(t.name, t.callback, &t.icon->variable);
      EXPECT_EQ(result, c.result) << "result: expected " << c.result << ", got " << result;
      EXPECT_EQ(*t.latch, c.latch_after) << "latch after";
      EXPECT_EQ(stored_value(*t.icon), c.result) << "value stored in the icon's record";
    }
  }
}

// Code sequences through both triangles, with the blanking bit (0x01 of
// nav_status_var) switched on and off along the way.
TEST_F(Annunciators, TriangleSequences) {
  struct Step {
    int32_t nav_status;
    int32_t code;
    double to;
    double from;
  };
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
  };
  const Sequence sequences[] = {
      {"0, 1, 1, 0", {{0, 0, 0.0, 0.0}, {0, 1, 1.0, 0.0}, {0, 1, 1.0, 0.0}, {0, 0, 0.0, 0.0}}},
      {"1, 2, 0: both shown, then both cleared", {{0, 1, 1.0, 0.0}, {0, 2, 1.0, 1.0}, {0, 0, 0.0, 0.0}}},
      {"2, 1, 0", {{0, 2, 0.0, 1.0}, {0, 1, 1.0, 1.0}, {0, 0, 0.0, 0.0}}},
      {"3 between 1 and 2 changes nothing", {{0, 3, 0.0, 0.0}, {0, 1, 1.0, 0.0}, {0, 3, 1.0, 0.0}, {0, 2, 1.0, 1.0}, {0, 3, 1.0, 1.0}}},
      {"code seen through 0x01 blanking only after it clears",
       {{0, 1, 1.0, 0.0}, {0x01, 1, 0.0, 0.0}, {0x01, 0, 0.0, 0.0}, {0x01, 2, 0.0, 0.0}, {0, 2, 1.0, 1.0}}},
      {"blanking among other status bits", {{0, 2, 0.0, 1.0}, {0xFF, 0, 0.0, 0.0}, {0xFE, 2, 0.0, 1.0}}},
  };
  for (const Sequence& s : sequences) {
    to_latch = 0;
    from_latch = 0;
    for (size_t i = 0; i < s.steps.size(); ++i) {
      const Step& step = s.steps[i];
      SCOPED_TRACE(::testing::Message() << s.name << ", step " << i);
      set_state_variables(step.nav_status, step.code, 0, 0.0);
      double to = abi_call("to_icon_state", &to_icon_state, &to_icon.variable);
      double from = abi_call("from_icon_state", &from_icon_state, &from_icon.variable);
      EXPECT_EQ(to, step.to) << "TO: expected " << step.to << ", got " << to;
      EXPECT_EQ(from, step.from) << "FROM: expected " << step.from << ", got " << from;
    }
  }
}

// While blanked, a triangle returns 0.0 but neither its latch nor its record
// changes.
TEST_F(Annunciators, BlankingLeavesLatchAndRecordAlone) {
  for (const Triangle& t : kTriangles) {
    SCOPED_TRACE(t.name);
    *t.latch = 0;
    set_state_variables(0, t.own_code, 0, 0.0);
    ASSERT_EQ(abi_call(t.name, t.callback, &t.icon->variable), 1.0);
    for (int32_t code : {0, t.own_code, 3, -1}) {
      set_state_variables(0x01, code, 0, 0.0);
      double result = abi_call(t.name, t.callback, &t.icon->variable);
      EXPECT_EQ(result, 0.0) << "blanked result with code " << code;
      EXPECT_EQ(stored_value(*t.icon), 1.0) << "record keeps the 1.0 stored before, code " << code;
      EXPECT_EQ(*t.latch, 1u) << "latch holds, code " << code;
    }
    *t.latch = 0;
    set_variable_f64(t.icon->variable, -7.0);
    set_state_variables(0x01, t.own_code, 0, 0.0);
    EXPECT_EQ(abi_call(t.name, t.callback, &t.icon->variable), 0.0);
    EXPECT_EQ(*t.latch, 0u) << "own code while blanked does not set the latch";
    EXPECT_EQ(stored_value(*t.icon), -7.0) << "record untouched while blanked";
  }
}

TEST_F(Annunciators, GlideSlopeFlagTruncatesEveryF64) {
  const auto [nan, inf, denormal, two_to_63] = kEdgeF64;
  struct Case {
    const char* name;
    double signal;
    double state;
  };
  const Case cases[] = {
      {"0.0", 0.0, 0.0},
      {"-0.0", -0.0, 0.0},
      {"0.9", 0.9, 0.0},
      {"1.0", 1.0, 1.0},
      {"1.999", 1.999, 1.0},
      {"2.5", 2.5, 2.0},
      {"-0.5", -0.5, 0.0},
      {"-1.0", -1.0, 4294967295.0},
      {"-2.7", -2.7, 4294967294.0},
      {"smallest denormal", denormal, 0.0},
      {"negative denormal", -denormal, 0.0},
      {"largest 32-bit signed", 2147483647.0, 2147483647.0},
      {"2^31", 2147483648.0, 2147483648.0},
      {"smallest 32-bit signed", -2147483648.0, 2147483648.0},
      {"largest 32-bit unsigned", 4294967295.0, 4294967295.0},
      {"2^32 wraps to 0", 4294967296.0, 0.0},
      {"2^32 + 1.5", 4294967297.5, 1.0},
      {"largest below 2^63", two_to_63 - 1024.0, 4294966272.0},
      {"most negative above -2^63", -(two_to_63 - 1024.0), 1024.0},
      {"-2^63", -two_to_63, 0.0},
      {"2^63, beyond 64 bits", two_to_63, 0.0},
      {"below -2^63", -two_to_63 - 2048.0, 0.0},
      {"DBL_MAX", DBL_MAX, 0.0},
      {"-DBL_MAX", -DBL_MAX, 0.0},
      {"+infinity", inf, 0.0},
      {"-infinity", -inf, 0.0},
      {"NaN", nan, 0.0},
      {"negative NaN", -nan, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_state_variables(0, 0, 0, c.signal);
    double state = abi_call("gs_flag_state", &gs_flag_state, &gs_flag_icon.variable);
    EXPECT_EQ(state, c.state) << "expected " << c.state << ", got " << state;
    EXPECT_EQ(stored_value(gs_flag_icon), c.state) << "value stored in the record";

    // Bit 0x40 of nav_status_var shows the flag whatever the signal.
    set_variable_f64(gs_flag_icon.variable, -7.0);
    set_state_variables(0x40, 0, 0, c.signal);
    state = abi_call("gs_flag_state", &gs_flag_state, &gs_flag_icon.variable);
    EXPECT_EQ(state, 0.0) << "with bit 0x40: expected 0, got " << state;
    EXPECT_EQ(stored_value(gs_flag_icon), 0.0) << "with bit 0x40, value stored in the record";
  }
}

// BC lamp: lit (0.0) only with 0x80 of nav_flags_var and 0x04 of
// nav_status_var. NAV flag: shown (1.0) with 0x08 of nav_flags_var.
TEST_F(Annunciators, LampAndFlagBits) {
  struct Case {
    int32_t nav_status;
    int32_t nav_flags;
    double bc_lamp;
    double nav_flag;
  };
  const Case cases[] = {
      {0x00, 0x00, 1.0, 0.0},
      {0x04, 0x80, 0.0, 0.0},
      {0x04, 0x00, 1.0, 0.0},
      {0x00, 0x80, 1.0, 0.0},
      {0x04, 0x88, 0.0, 1.0},
      {0x00, 0x08, 1.0, 1.0},
      {0xFB, 0xFF, 1.0, 1.0},  // every status bit but 0x04
      {0xFF, 0x7F, 1.0, 1.0},  // every flag bit but 0x80
      {0xFF, 0xF7, 0.0, 0.0},  // every flag bit but 0x08
      {-1, -1, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "status 0x" << c.nav_status << ", flags 0x" << c.nav_flags);
    set_state_variables(c.nav_status, 0, c.nav_flags, 0.0);
    double lamp = abi_call("bc_lamp_state", &bc_lamp_state, &bc_lamp_icon.variable);
    double flag = abi_call("nav_flag_state", &nav_flag_state, &nav_flag_icon.variable);
    EXPECT_EQ(lamp, c.bc_lamp) << "BC lamp: expected " << c.bc_lamp << ", got " << lamp;
    EXPECT_EQ(stored_value(bc_lamp_icon), c.bc_lamp) << "BC lamp record";
    EXPECT_EQ(flag, c.nav_flag) << "NAV flag: expected " << c.nav_flag << ", got " << flag;
    EXPECT_EQ(stored_value(nav_flag_icon), c.nav_flag) << "NAV flag record";
  }
}

// The callbacks read only the module-level variables, never their own
// record's value: a record holding the wrong state changes nothing.
TEST_F(Annunciators, OwnRecordValueIsNotRead) {
  struct Case {
    const char* name;
    IconCallback callback;
    IconElement* icon;
  };
  const Case cases[] = {
      {"to_icon_state", &to_icon_state, &to_icon},
      {"from_icon_state", &from_icon_state, &from_icon},
      {"gs_flag_state", &gs_flag_state, &gs_flag_icon},
      {"bc_lamp_state", &bc_lamp_state, &bc_lamp_icon},
      {"nav_flag_state", &nav_flag_state, &nav_flag_icon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set_state_variables(0, 0, 0, 0.0);
    set_variable_s32(c.icon->variable, 1);
    double first = abi_call(c.name, c.callback, &c.icon->variable);
    set_variable_f64(c.icon->variable, 1.0 - first);
    double second = abi_call(c.name, c.callback, &c.icon->variable);
    EXPECT_EQ(second, first) << "state follows the module-level variables only";
  }
}

// Driven through gauge_update: the element tree is updated (and, in the host,
// its callbacks run) before the lookups, so a callback sees the values the
// previous update fetched.
TEST_F(Annunciators, CallbacksSeeThePreviousLookup) {
  struct Frame {
    int32_t host_nav_status;  // what the host holds during this frame
    int32_t host_to_from;
    int32_t host_nav_flags;
    double host_gs_signal;
    double to, from, gs_flag, bc_lamp, nav_flag;  // states the callbacks give before this frame's lookup
  };
  const Frame frames[] = {
      {0x00, 1, 0x08, 1.0, /*initial values*/ 0.0, 0.0, 0.0, 1.0, 0.0},
      {0x04, 2, 0x80, 0.0, /*frame 0's*/ 1.0, 0.0, 1.0, 1.0, 1.0},
      {0x41, 0, 0x00, 1.0, /*frame 1's*/ 1.0, 1.0, 0.0, 0.0, 0.0},
      {0x00, 0, 0x08, 0.0, /*frame 2's*/ 0.0, 0.0, 0.0, 1.0, 0.0},
      {0x00, 0, 0x00, 0.0, /*frame 3's*/ 0.0, 0.0, 0.0, 1.0, 1.0},
  };
  host.install_image = nullptr;
  abi_call("gauge_initialize", nav_header.gauge_initialize);
  for (size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    SCOPED_TRACE(::testing::Message() << "frame " << i);
    host.variable_values.clear();
    host.set_variable_s32(0x2A, f.host_nav_status);
    host.set_variable_s32(0x2B, f.host_to_from);
    host.set_variable_s32(0x2E, f.host_nav_flags);
    host.set_variable_f64(0x2C, f.host_gs_signal);
    struct Seen {
      const char* name;
      IconCallback callback;
      IconElement* icon;
      double expected;
    };
    const Seen seen[] = {
        {"to_icon_state", &to_icon_state, &to_icon, f.to},
        {"from_icon_state", &from_icon_state, &from_icon, f.from},
        {"gs_flag_state", &gs_flag_state, &gs_flag_icon, f.gs_flag},
        {"bc_lamp_state", &bc_lamp_state, &bc_lamp_icon, f.bc_lamp},
        {"nav_flag_state", &nav_flag_state, &nav_flag_icon, f.nav_flag},
    };
    for (const Seen& s : seen) {
      double got = abi_call(s.name, s.callback, &s.icon->variable);
      EXPECT_EQ(got, s.expected) << s.name << ": expected " << s.expected << ", got " << got;
    }
    abi_call("gauge_update", nav_header.gauge_update);
  }
}

}  // namespace
