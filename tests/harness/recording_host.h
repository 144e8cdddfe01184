// A substitute host for unit tests: a PanelServices table whose slots used by
// the gauges record every call with its arguments and answer with a result
// the test chooses. Every other slot stops the program with its number, so a
// gauge that calls a slot it must not call fails loudly.
//
//   RecordingHost host;             // binds itself into ImportTable
//   host.install_image = &image;    // what install_elements stores in the root
//   call_gauge_install(header, 7);
//   EXPECT_EQ(host.calls[0].slot, kSlotInstallElements);
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "panel_services.h"

enum ServiceSlot : int {
  kSlotQueryElements = 24,
  kSlotInstallElements = 25,
  kSlotInitializeElements = 26,
  kSlotUpdateElements = 27,
  kSlotGenerateElements = 28,
  kSlotPlotElements = 29,
  kSlotKillElements = 31,
  kSlotInstallMouseList = 32,
  kSlotRegisterMouseList = 33,
  kSlotUnregisterMouseList = 34,
  kSlotSendEvent = 36,
  kSlotInitializeVariable = 38,
  kSlotLookupVariable = 40,
};

const char* service_name(int slot);

struct ServiceCall {
  int slot;
  std::vector<uint32_t> args;  // 32-bit arguments in order
  bool operator==(const ServiceCall&) const = default;
};

std::string describe(const std::vector<ServiceCall>& calls);

class RecordingHost {
 public:
  // Binds this host's table into the module's ImportTable entry; unbinds and
  // restores the previous table when it goes.
  explicit RecordingHost(ImportEntry* import_table);
  ~RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  PanelServices table{};
  std::vector<ServiceCall> calls;
  uint32_t results[kPanelServicesSlotCount] = {};  // what each slot returns

  // install_elements stores this into the root StaticElement's host_image.
  void* install_image = nullptr;
  // lookup_variable stores these 8 bytes into a variable's value, by number.
  struct VariableValue {
    uint32_t variable_id;
    uint8_t bytes[8];
  };
  std::vector<VariableValue> variable_values;
  void set_variable_f64(uint32_t variable_id, double value);
  void set_variable_s32(uint32_t variable_id, int32_t value);

  static RecordingHost* current();

 private:
  ImportEntry* import_table_;
  void* previous_table_;
  RecordingHost* previous_host_;
};
