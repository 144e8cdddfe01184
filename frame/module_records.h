// The records through which the host finds a module's gauge and hands over
// its service table: `Linkage` (a ModuleLinkage), `ImportTable` (ImportEntry
// records) and the gauge's GaugeHeader.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi.h"
#include "element_records.h"

GAUGE_RECORDS_BEGIN

using ModuleRoutine = void(GAUGE_CALL*)();
using GaugeRoutine = uint32_t(GAUGE_CALL*)();
using GaugeRoutineWithArgument = uint32_t(GAUGE_CALL*)(uint32_t argument);

inline constexpr uint32_t kModuleLinkageId = 0x13;
inline constexpr uint32_t kGaugeHeaderVersion = 0x262;
inline constexpr uint32_t kPanelServicesImportId = 0x0F;

//   0 identifier  4 module_init  8 module_deinit  12..23 zero
//  24 gauge list: header pointers, null-terminated (one gauge per module)
struct ModuleLinkage {
  uint32_t identifier;
  ModuleRoutine module_init;
  ModuleRoutine module_deinit;
  uint32_t reserved_12[3];
  GaugeHeader* gauges[2];
};

// An entry of ImportTable; an entry whose id and pointer are 0 ends it.
struct ImportEntry {
  uint32_t id;
  void* pointer;  // the host stores its PanelServices table here for id 0x0F
};

//   0 version  4 name  8 element_list  12..36 the seven gauge callbacks
//  40 zero  44 size_mm  48..87 the host's
struct GaugeHeader {
  uint32_t version;
  const char* name;
  ElementHeader* const* element_list;  // the root, then null
  GaugeRoutine gauge_query;
  GaugeRoutineWithArgument gauge_install;  // argument: install parameter
  GaugeRoutine gauge_initialize;
  GaugeRoutine gauge_update;
  GaugeRoutineWithArgument gauge_generate;  // argument: phase
  GaugeRoutine gauge_draw;
  GaugeRoutine gauge_kill;
  uint32_t reserved_40;
  uint32_t size_mm;
  uint32_t reserved_48[10];
};

GAUGE_RECORDS_END

static_assert(sizeof(ModuleLinkage) == 32);
static_assert(offsetof(ModuleLinkage, identifier) == 0);
static_assert(offsetof(ModuleLinkage, module_init) == 4);
static_assert(offsetof(ModuleLinkage, module_deinit) == 8);
static_assert(offsetof(ModuleLinkage, reserved_12) == 12);
static_assert(offsetof(ModuleLinkage, gauges) == 24);

static_assert(sizeof(ImportEntry) == 8);
static_assert(offsetof(ImportEntry, id) == 0);
static_assert(offsetof(ImportEntry, pointer) == 4);

static_assert(sizeof(GaugeHeader) == 88);
static_assert(offsetof(GaugeHeader, version) == 0);
static_assert(offsetof(GaugeHeader, name) == 4);
static_assert(offsetof(GaugeHeader, element_list) == 8);
static_assert(offsetof(GaugeHeader, gauge_query) == 12);
static_assert(offsetof(GaugeHeader, gauge_install) == 16);
static_assert(offsetof(GaugeHeader, gauge_initialize) == 20);
static_assert(offsetof(GaugeHeader, gauge_update) == 24);
static_assert(offsetof(GaugeHeader, gauge_generate) == 28);
static_assert(offsetof(GaugeHeader, gauge_draw) == 32);
static_assert(offsetof(GaugeHeader, gauge_kill) == 36);
static_assert(offsetof(GaugeHeader, reserved_40) == 40);
static_assert(offsetof(GaugeHeader, size_mm) == 44);
static_assert(offsetof(GaugeHeader, reserved_48) == 48);
