// Fuzz target: any sequence of values of the navigation indicator's four
// module-level variables (any 8 bytes each), of bytes the host leaves in the
// icons' own records, and of calls of the five annunciator callbacks and
// the two course knob handlers.
//
// Properties held after every call:
//   - TO and FROM follow the latch table, held against TriangleLatchModel,
//     and so do the module-wide latches; while blanked the record keeps
//     what it held;
//   - the GS flag gives the signal's truncated low 32 bits, or 0 while its
//     status bit is set; the BC lamp and NAV flag give their bit rules;
//   - every stored state equals the returned one, bit for bit;
//   - a callback writes nothing but the `value` of the record it is given;
//     a knob handler writes nothing and sends exactly its one event.
//
// The latches live for the whole module, so one input starts from the
// latches as the previous input left them; the models are carried along.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "event_recorder.h"
#include "fuzz_check.h"
#include "module_snapshot.h"
#include "navigation_indicator.h"
#include "reference_models.h"

namespace {

// The four module-level variables, in the order the frame looks them up.
const std::array<ModuleVariable*, 4> kModuleVariables = {&gs_signal_var, &to_from_var,
                                                         &nav_status_var, &nav_flags_var};

enum Operation : uint8_t {
  kSetVariableBytes,   // any 8 bytes into one module-level variable
  kSetToFromCode,      // a small code into to_from_var's first four bytes
  kSetStatusByte,      // a byte of bits into nav_status_var / nav_flags_var
  kSetIconBytes,       // any 8 bytes the host leaves in an icon's record
  kCallIcon,           // one of the five annunciator callbacks
  kCallKnob,           // one of the two knob handlers, any arguments
  kLastOperation = kCallKnob,
};

struct Annunciator {
  const char* name;
  double(GAUGE_CALL* callback)(ModuleVariable*);
  IconElement* icon;
};

const std::array<Annunciator, 5> kAnnunciators = {{
    {"to_icon_state", to_icon_state, &to_icon},
    {"from_icon_state", from_icon_state, &from_icon},
    {"gs_flag_state", gs_flag_state, &gs_flag_icon},
    {"bc_lamp_state", bc_lamp_state, &bc_lamp_icon},
    {"nav_flag_state", nav_flag_state, &nav_flag_icon},
}};

struct Models {
  TriangleLatchModel to{.own_code = 1};
  TriangleLatchModel from{.own_code = 2};
};

double expected_plain_state(size_t which) {
  int32_t status = variable_s32(nav_status_var);
  int32_t flags = variable_s32(nav_flags_var);
  switch (which) {
    case 2: return (status & 0x40) != 0 ? 0.0 : reference_low_32_bits(variable_f64(gs_signal_var));
    case 3: return (flags & 0x80) != 0 && (status & 0x04) != 0 ? 0.0 : 1.0;
    default: return (flags & 0x08) != 0 ? 1.0 : 0.0;
  }
}

void call_annunciator(size_t which, Models& models, ModuleSnapshot& snapshot) {
  const Annunciator& a = kAnnunciators[which];
  ModuleVariable* record = &a.icon->variable;
  double before = variable_f64(*record);
  bool blanked = (variable_s32(nav_status_var) & 0x01) != 0;
  int32_t code = variable_s32(to_from_var);

  snapshot.take();
  double got = a.callback(record);
  expect_unchanged(a.name, snapshot.first_change(record->value, sizeof record->value));

  double expected;
  bool written = true;
  if (which <= 1) {
    TriangleLatchModel& model = which == 0 ? models.to : models.from;
    TriangleLatchModel::Outcome outcome = model.call(blanked, code);
    expected = outcome.result;
    written = outcome.record_written;
    uint32_t latch = which == 0 ? to_latch : from_latch;
    if (latch != model.latch)
      fuzz_failure(std::string(a.name) + ": latch expected " + std::to_string(model.latch) +
                   ", got " + std::to_string(latch));
  } else {
    expected = expected_plain_state(which);
  }
  expect_f64(a.name, expected, got);
  expect_f64(written ? "stored state" : "record while blanked", written ? got : before,
             variable_f64(*record));
}

void call_knob(bool right, uint32_t value_1, uint32_t value_2, EventRecorder& host,
               ModuleSnapshot& snapshot) {
  const char* name = right ? "course_knob_right" : "course_knob_left";
  host.events.clear();
  snapshot.take();
  uint32_t got = right ? course_knob_right(value_1, value_2) : course_knob_left(value_1, value_2);
  expect_unchanged(name, snapshot.first_change());
  if (got != 0) fuzz_failure(std::string(name) + ": expected 0, got " + std::to_string(got));
  uint32_t event = right ? 0x1007F : 0x1007E;
  if (host.events.size() != 1 || host.events[0].event_id != event || host.events[0].value != 1)
    fuzz_failure(std::string(name) + ": expected one event " + std::to_string(event) +
                 " with value 1, got " + std::to_string(host.events.size()) + " events" +
                 (host.events.empty() ? std::string()
                                      : ", the first " + std::to_string(host.events[0].event_id) +
                                            " with value " + std::to_string(host.events[0].value)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static EventRecorder host(ImportTable);
  static ModuleSnapshot snapshot(&Linkage, ImportTable, nav_mouse_areas.data(),
                                 {&gs_signal_var, &to_from_var, &nav_status_var, &nav_flags_var});
  static Models models;

  FuzzedDataProvider input(data, size);
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange<uint8_t>(0, kLastOperation)) {
      case kSetVariableBytes: {
        ModuleVariable& v = *kModuleVariables[input.ConsumeIntegralInRange<size_t>(0, kModuleVariables.size() - 1)];
        std::array<uint8_t, 8> bytes{};
        input.ConsumeData(bytes.data(), bytes.size());
        std::memcpy(v.value, bytes.data(), bytes.size());
        break;
      }
      case kSetToFromCode:
        set_variable_s32(to_from_var, input.ConsumeIntegralInRange<int32_t>(-1, 3));
        break;
      case kSetStatusByte:
        set_variable_s32(input.ConsumeBool() ? nav_status_var : nav_flags_var,
                         input.ConsumeIntegral<uint8_t>());
        break;
      case kSetIconBytes: {
        IconElement* icon = kAnnunciators[input.ConsumeIntegralInRange<size_t>(0, 4)].icon;
        input.ConsumeData(icon->variable.value, sizeof icon->variable.value);
        break;
      }
      case kCallIcon:
        call_annunciator(input.ConsumeIntegralInRange<size_t>(0, 4), models, snapshot);
        break;
      case kCallKnob: {
        bool right = input.ConsumeBool();
        uint32_t value_1 = input.ConsumeIntegral<uint32_t>();
        call_knob(right, value_1, input.ConsumeIntegral<uint32_t>(), host, snapshot);
        break;
      }
    }
  }
  return 0;
}
