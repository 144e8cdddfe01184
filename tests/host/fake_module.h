// A module image made in memory for tests of record validation: every
// record of a small gauge in one block, whose range stands for the image.
// Its `code` bytes stand for an executable section (never called), the
// records from `linkage` up to `tail` for the data section, and `tail` for
// the zero fill the loader maps past the data section's declared size.
#pragma once
#include <cstring>

#include "module_records.h"
#include "mouse_area.h"
#include "records/module_image.h"

struct FakeModule {
  uint8_t code[16];
  ModuleLinkage linkage;
  ImportEntry imports[2];
  GaugeHeader header;
  char name[8];
  ElementHeader* element_list[2];
  StaticElement face;
  ElementHeader* face_children[4];  // needle, icon, null; a test may add the string
  NeedleElement needle;
  IconElement icon;
  StringElement string;
  ElementHeader* icon_children[2];
  FailureEntry failures[2];
  ScalePoint scale[2];
  MouseArea mouse[8];
  uint8_t tail[sizeof(MouseArea)];  // room for the largest end entry

  template <typename R>
  R routine(int i) {
    // cppcheck-suppress invalidPointerCast ; R is a routine pointer into the code bytes
    return reinterpret_cast<R>(&code[i]);
  }

  FakeModule() {
    // All-zero bytes are 0.0 in the IEEE doubles of every target we build.
    // cppcheck-suppress memsetClassFloat
    std::memset(this, 0, sizeof *this);
    linkage = {.identifier = 0x13, .module_init = routine<ModuleRoutine>(0),
               .module_deinit = routine<ModuleRoutine>(0), .gauges = {&header, nullptr}};
    imports[0] = {0x0F, nullptr};
    std::strcpy(name, "FAKE");
    header = {.version = 0x262, .name = name, .element_list = element_list,
              .gauge_query = routine<GaugeRoutine>(1), .gauge_install = routine<GaugeRoutineWithArgument>(2),
              .gauge_initialize = routine<GaugeRoutine>(3), .gauge_update = routine<GaugeRoutine>(4),
              .gauge_generate = routine<GaugeRoutineWithArgument>(5), .gauge_draw = routine<GaugeRoutine>(6),
              .gauge_kill = routine<GaugeRoutine>(7)};
    element_list[0] = &face.header;
    face.header = {.kind = kStaticElement, .resource_id = 1, .child_list = face_children, .failure_list = failures};
    face_children[0] = &needle.header;
    face_children[1] = &icon.header;
    needle.header = {.kind = kNeedleElement, .resource_id = 2};
    needle.scale_table = scale;
    needle.scale_count = 2;
    icon.header = {.kind = kIconElement, .resource_id = 3, .child_list = nullptr};
    icon.callback = routine<VariableCallback>(8);
    icon.state_count = 2;
    string.header = {.kind = kStringElement, .resource_id = 0xFFFFFFFF};
    string.char_count = 3;
    failures[0] = {1, 2, 0};
    mouse[0] = {.kind = kMouseRegion, .cursor = -1};
    mouse[1] = {.kind = kMouseEndOfRegion, .cursor = -1};
    mouse[2] = {.kind = kMouseEndOfList, .cursor = -1};
  }

  ModuleImage image() const {
    auto base = reinterpret_cast<uintptr_t>(this);
    auto code_begin = reinterpret_cast<uintptr_t>(code);
    auto data_begin = reinterpret_cast<uintptr_t>(&linkage), data_end = reinterpret_cast<uintptr_t>(tail);
    return ModuleImage(base, sizeof *this,
                       {{code_begin, code_begin + sizeof code, true}, {data_begin, data_end, false}});
  }
};
