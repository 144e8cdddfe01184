// The element records a gauge declares and the host reads by address:
// a tree of elements under the gauge's root, with their scale tables and
// failure lists. Every field sits at the offset the host reads it from;
// the checks at the bottom hold those offsets on every build.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi.h"
#include "callbacks.h"
#include "module_variable.h"

struct GaugeHeader;
struct FailureEntry;

GAUGE_RECORDS_BEGIN

// Element kinds, in `ElementHeader::kind`.
enum : uint32_t {
  kStaticElement = 0,
  kNeedleElement = 1,
  kStringElement = 2,
  kSliderElement = 3,
  kIconElement = 4,
};

// `resource_id` of an element that has no bitmap (a string).
inline constexpr uint32_t kNoResource = 0xFFFFFFFF;

struct FacePoint {
  int32_t x;  // face pixels, right from the left edge
  int32_t y;  // face pixels, down from the top edge
};

// The first 60 bytes of every element.
//
//   0 kind         4 resource_id   8 position      16 reserved
//  24 offset      32 owner        36 reserved      40 child_list
//  44 failure_list 48 image_flags 52 reserved      56 reserved
struct ElementHeader {
  uint32_t kind;
  uint32_t resource_id;
  FacePoint position;
  uint32_t reserved_16[2];
  FacePoint offset;
  GaugeHeader* owner;
  uint32_t reserved_36;
  ElementHeader* const* child_list;  // null, or null-terminated
  FailureEntry* failure_list;        // null, or ended by an all-zero entry
  uint32_t image_flags;              // handed to the host as is
  uint32_t reserved_52;
  uint32_t reserved_56;
};

// A bitmap drawn at a fixed place.
struct StaticElement {
  ElementHeader header;
  // The host's record of the loaded bitmap, set during install_elements;
  // 4 bytes into it lies the image size.
  void* host_image;
  uint32_t reserved_64[4];
};

// One mark of a needle's scale table; tables have no terminator.
struct ScalePoint {
  int32_t x;
  int32_t y;
  double value;
  double angle;  // the host's; 0.0 in the module
};

// A bitmap turned about a pivot: `position` on the face, `offset` in the bitmap.
struct NeedleElement {
  ElementHeader header;
  ModuleVariable variable;
  uint32_t reserved_88;
  ValueCallback callback;  // null: the value is shown unchanged
  uint32_t reserved_96[2];
  FacePoint reference_point;
  ScalePoint* scale_table;
  uint32_t scale_count;
  int32_t needle_setting;
  uint32_t reserved_124[25];
};

// A line of text that a callback writes and the host draws.
struct StringElement {
  ElementHeader header;
  ModuleVariable variables[3];
  uint32_t reserved_144[9];
  ValueCallback callback;
  char* text_buffer;  // the host's buffer, set before the first callback
  uint32_t reserved_188;
  int32_t width;   // text box, pixels
  int32_t height;  // text box, pixels
  uint32_t reserved_200[2];
  uint32_t text_colour;        // 0x00BBGGRR
  uint32_t background_colour;  // 0x00BBGGRR
  uint32_t third_colour;       // 0x00BBGGRR, handed to the host as is
  uint32_t reserved_220[7];
  char font_face[32];  // NUL-padded
  uint32_t font_weight;
  uint32_t charset;
  uint32_t text_format;  // text-drawing flags
  uint32_t char_count;
  uint32_t reserved_296[4];
};

// One direction of a slider's movement.
struct SliderAxis {
  ModuleVariable variable;  // variable_id 0: no movement along this axis
  void* callback;           // always null in this system
  double scale;
  uint32_t reserved_40;
};

// A bitmap moved along x and y from its rest position.
struct SliderElement {
  ElementHeader header;
  SliderAxis x_axis;
  SliderAxis y_axis;
  uint32_t reserved_148[5];
};

// A bitmap chosen by state: state s shows resource `resource_id` + 3 * s.
struct IconElement {
  ElementHeader header;
  ModuleVariable variable;
  VariableCallback callback;
  uint32_t reserved_92[2];
  double icon_setting;  // handed to the host as is
  uint32_t reserved_108;
  uint32_t state_count;
  uint32_t reserved_116[5];
};

// One entry of a failure list; an all-zero entry ends the list.
struct FailureEntry {
  uint32_t key;
  uint32_t action;
  uint32_t reserved_8;
};

GAUGE_RECORDS_END

static_assert(sizeof(FacePoint) == 8);

static_assert(sizeof(ElementHeader) == 60);
static_assert(offsetof(ElementHeader, kind) == 0);
static_assert(offsetof(ElementHeader, resource_id) == 4);
static_assert(offsetof(ElementHeader, position) == 8);
static_assert(offsetof(ElementHeader, reserved_16) == 16);
static_assert(offsetof(ElementHeader, offset) == 24);
static_assert(offsetof(ElementHeader, owner) == 32);
static_assert(offsetof(ElementHeader, reserved_36) == 36);
static_assert(offsetof(ElementHeader, child_list) == 40);
static_assert(offsetof(ElementHeader, failure_list) == 44);
static_assert(offsetof(ElementHeader, image_flags) == 48);
static_assert(offsetof(ElementHeader, reserved_52) == 52);
static_assert(offsetof(ElementHeader, reserved_56) == 56);

static_assert(sizeof(StaticElement) == 80);
static_assert(offsetof(StaticElement, host_image) == 60);
static_assert(offsetof(StaticElement, reserved_64) == 64);

static_assert(sizeof(ScalePoint) == 24);
static_assert(offsetof(ScalePoint, x) == 0);
static_assert(offsetof(ScalePoint, y) == 4);
static_assert(offsetof(ScalePoint, value) == 8);
static_assert(offsetof(ScalePoint, angle) == 16);

static_assert(sizeof(NeedleElement) == 224);
static_assert(offsetof(NeedleElement, variable) == 60);
static_assert(offsetof(NeedleElement, reserved_88) == 88);
static_assert(offsetof(NeedleElement, callback) == 92);
static_assert(offsetof(NeedleElement, reserved_96) == 96);
static_assert(offsetof(NeedleElement, reference_point) == 104);
static_assert(offsetof(NeedleElement, scale_table) == 112);
static_assert(offsetof(NeedleElement, scale_count) == 116);
static_assert(offsetof(NeedleElement, needle_setting) == 120);
static_assert(offsetof(NeedleElement, reserved_124) == 124);

static_assert(sizeof(StringElement) == 312);
static_assert(offsetof(StringElement, variables) == 60);
static_assert(offsetof(StringElement, variables) + sizeof(ModuleVariable) == 88);
static_assert(offsetof(StringElement, variables) + 2 * sizeof(ModuleVariable) == 116);
static_assert(offsetof(StringElement, reserved_144) == 144);
static_assert(offsetof(StringElement, callback) == 180);
static_assert(offsetof(StringElement, text_buffer) == 184);
static_assert(offsetof(StringElement, reserved_188) == 188);
static_assert(offsetof(StringElement, width) == 192);
static_assert(offsetof(StringElement, height) == 196);
static_assert(offsetof(StringElement, reserved_200) == 200);
static_assert(offsetof(StringElement, text_colour) == 208);
static_assert(offsetof(StringElement, background_colour) == 212);
static_assert(offsetof(StringElement, third_colour) == 216);
static_assert(offsetof(StringElement, reserved_220) == 220);
static_assert(offsetof(StringElement, font_face) == 248);
static_assert(offsetof(StringElement, font_weight) == 280);
static_assert(offsetof(StringElement, charset) == 284);
static_assert(offsetof(StringElement, text_format) == 288);
static_assert(offsetof(StringElement, char_count) == 292);
static_assert(offsetof(StringElement, reserved_296) == 296);

static_assert(sizeof(SliderAxis) == 44);
static_assert(offsetof(SliderAxis, variable) == 0);
static_assert(offsetof(SliderAxis, callback) == 28);
static_assert(offsetof(SliderAxis, scale) == 32);
static_assert(offsetof(SliderAxis, reserved_40) == 40);

static_assert(sizeof(SliderElement) == 168);
static_assert(offsetof(SliderElement, x_axis) == 60);
static_assert(offsetof(SliderElement, y_axis) == 104);
static_assert(offsetof(SliderElement, x_axis) + offsetof(SliderAxis, scale) == 92);
static_assert(offsetof(SliderElement, y_axis) + offsetof(SliderAxis, scale) == 136);
static_assert(offsetof(SliderElement, reserved_148) == 148);

static_assert(sizeof(IconElement) == 136);
static_assert(offsetof(IconElement, variable) == 60);
static_assert(offsetof(IconElement, variable) + offsetof(ModuleVariable, value) == 72);
static_assert(offsetof(IconElement, callback) == 88);
static_assert(offsetof(IconElement, reserved_92) == 92);
static_assert(offsetof(IconElement, icon_setting) == 100);
static_assert(offsetof(IconElement, reserved_108) == 108);
static_assert(offsetof(IconElement, state_count) == 112);
static_assert(offsetof(IconElement, reserved_116) == 116);

static_assert(sizeof(FailureEntry) == 12);
static_assert(offsetof(FailureEntry, key) == 0);
static_assert(offsetof(FailureEntry, action) == 4);
static_assert(offsetof(FailureEntry, reserved_8) == 8);
