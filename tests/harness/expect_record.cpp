/*
 * Describes each record type as a table of named fields and compares two records through such a
 * table. A test picks the table with record_fields for its type and passes it to
 * record_differences, which compares the raw bytes of each field and describes each mismatch with
 * show. An empty result means that the records agree in every byte. Pointers are compared as
 * addresses, so what they point to needs a comparison of its own.
 */
#include "expect_record.h"

#include <cstdint>
#include <cstdio>
#include <utility>

// One line per field. Offsets and sizes come from the compiler here; the
// frame's own checks pin them to the format. The table macros take a
// record type and a field designator, which cannot stand in parentheses,
// and many fields are pointers whose size is the point.
// NOLINTBEGIN(bugprone-macro-parentheses, bugprone-sizeof-expression)
#define FIELD(T, member) RecordField{#member, offsetof(T, member), sizeof(std::declval<T&>().member)}

// The common header is spelled out once for all element kinds. It comes first in each element's
// table, in keeping with the rising order of offsets that record_differences needs.
#define ELEMENT_HEADER_FIELDS(T)                                                                  \
  FIELD(T, header.kind), FIELD(T, header.resource_id), FIELD(T, header.position.x),              \
      FIELD(T, header.position.y), FIELD(T, header.reserved_16), FIELD(T, header.offset.x),      \
      FIELD(T, header.offset.y), FIELD(T, header.owner), FIELD(T, header.reserved_36),           \
      FIELD(T, header.child_list), FIELD(T, header.failure_list), FIELD(T, header.image_flags), \
      FIELD(T, header.reserved_52), FIELD(T, header.reserved_56)

// `v` is the path to a variable inside the record and becomes part of each field's name: with
// variables[1] the value is reported as "variables[1].value". The offset is still counted from the
// start of the outer record.
#define VARIABLE_FIELDS(T, v) \
  FIELD(T, v.variable_id), FIELD(T, v.reserved_4), FIELD(T, v.value), FIELD(T, v.reserved_20)

// The table is static, so the span returned stays valid after the call; the other specialisations
// rely on the same thing.
template <>
std::span<const RecordField> record_fields<ModuleLinkage>() {
  // The two gauge slots are listed one by one, so a difference names the slot it lies in.
  static constexpr RecordField fields[] = {
      FIELD(ModuleLinkage, identifier),  FIELD(ModuleLinkage, module_init), FIELD(ModuleLinkage, module_deinit),
      FIELD(ModuleLinkage, reserved_12), FIELD(ModuleLinkage, gauges[0]),   FIELD(ModuleLinkage, gauges[1]),
  };
  return fields;
}

template <>
std::span<const RecordField> record_fields<ImportEntry>() {
  static constexpr RecordField fields[] = {FIELD(ImportEntry, id), FIELD(ImportEntry, pointer)};
  return fields;
}

// Each callback has its own entry, so a wrong routine is reported under the slot that holds it.
// The name and the element list are compared as pointers, not by their contents.
template <>
std::span<const RecordField> record_fields<GaugeHeader>() {
  static constexpr RecordField fields[] = {
      FIELD(GaugeHeader, version),
      FIELD(GaugeHeader, name),
      FIELD(GaugeHeader, element_list),
      FIELD(GaugeHeader, gauge_query),
      FIELD(GaugeHeader, gauge_install),
      FIELD(GaugeHeader, gauge_initialize),
      FIELD(GaugeHeader, gauge_update),
      FIELD(GaugeHeader, gauge_generate),
      FIELD(GaugeHeader, gauge_draw),
      FIELD(GaugeHeader, gauge_kill),
      FIELD(GaugeHeader, reserved_40),
      FIELD(GaugeHeader, size_mm),
      FIELD(GaugeHeader, reserved_48),
  };
  return fields;
}

// host_image is compared like any other field, so both records must hold the same pointer there,
// null included.
template <>
std::span<const RecordField> record_fields<StaticElement>() {
  static constexpr RecordField fields[] = {
      ELEMENT_HEADER_FIELDS(StaticElement),
      FIELD(StaticElement, host_image),
      FIELD(StaticElement, reserved_64),
  };
  return fields;
}

// scale_table covers the pointer only. The points themselves are compared one at a time with the
// ScalePoint table, and scale_count says how many there are.
template <>
std::span<const RecordField> record_fields<NeedleElement>() {
  static constexpr RecordField fields[] = {
      ELEMENT_HEADER_FIELDS(NeedleElement),
      VARIABLE_FIELDS(NeedleElement, variable),
      FIELD(NeedleElement, reserved_88),
      FIELD(NeedleElement, callback),
      FIELD(NeedleElement, reserved_96),
      FIELD(NeedleElement, reference_point.x),
      FIELD(NeedleElement, reference_point.y),
      FIELD(NeedleElement, scale_table),
      FIELD(NeedleElement, scale_count),
      FIELD(NeedleElement, needle_setting),
      FIELD(NeedleElement, reserved_124),
  };
  return fields;
}

// The three variables are expanded in array order, ahead of the fields that follow them. font_face
// is one field compared over its full length, so bytes after the end of the name count as well.
template <>
std::span<const RecordField> record_fields<StringElement>() {
  static constexpr RecordField fields[] = {
      ELEMENT_HEADER_FIELDS(StringElement),
      VARIABLE_FIELDS(StringElement, variables[0]),
      VARIABLE_FIELDS(StringElement, variables[1]),
      VARIABLE_FIELDS(StringElement, variables[2]),
      FIELD(StringElement, reserved_144),
      FIELD(StringElement, callback),
      FIELD(StringElement, text_buffer),
      FIELD(StringElement, reserved_188),
      FIELD(StringElement, width),
      FIELD(StringElement, height),
      FIELD(StringElement, reserved_200),
      FIELD(StringElement, text_colour),
      FIELD(StringElement, background_colour),
      FIELD(StringElement, third_colour),
      FIELD(StringElement, reserved_220),
      FIELD(StringElement, font_face),
      FIELD(StringElement, font_weight),
      FIELD(StringElement, charset),
      FIELD(StringElement, text_format),
      FIELD(StringElement, char_count),
      FIELD(StringElement, reserved_296),
  };
  return fields;
}

// Both axes hold the same members, and the axis in the path is what tells their entries apart:
// "x_axis.scale" against "y_axis.scale".
template <>
std::span<const RecordField> record_fields<SliderElement>() {
  static constexpr RecordField fields[] = {
      ELEMENT_HEADER_FIELDS(SliderElement),
      VARIABLE_FIELDS(SliderElement, x_axis.variable),
      FIELD(SliderElement, x_axis.callback),
      FIELD(SliderElement, x_axis.scale),
      FIELD(SliderElement, x_axis.reserved_40),
      VARIABLE_FIELDS(SliderElement, y_axis.variable),
      FIELD(SliderElement, y_axis.callback),
      FIELD(SliderElement, y_axis.scale),
      FIELD(SliderElement, y_axis.reserved_40),
      FIELD(SliderElement, reserved_148),
  };
  return fields;
}

template <>
std::span<const RecordField> record_fields<IconElement>() {
  static constexpr RecordField fields[] = {
      ELEMENT_HEADER_FIELDS(IconElement),
      VARIABLE_FIELDS(IconElement, variable),
      FIELD(IconElement, callback),
      FIELD(IconElement, reserved_92),
      FIELD(IconElement, icon_setting),
      FIELD(IconElement, reserved_108),
      FIELD(IconElement, state_count),
      FIELD(IconElement, reserved_116),
  };
  return fields;
}

// Holds the members of VARIABLE_FIELDS without a path in front, for a variable that stands alone
// rather than inside an element.
template <>
std::span<const RecordField> record_fields<ModuleVariable>() {
  static constexpr RecordField fields[] = {
      FIELD(ModuleVariable, variable_id),
      FIELD(ModuleVariable, reserved_4),
      FIELD(ModuleVariable, value),
      FIELD(ModuleVariable, reserved_20),
  };
  return fields;
}

// Describes one point, not a whole scale table: record_differences compares a single record per
// call.
template <>
std::span<const RecordField> record_fields<ScalePoint>() {
  static constexpr RecordField fields[] = {
      FIELD(ScalePoint, x),
      FIELD(ScalePoint, y),
      FIELD(ScalePoint, value),
      FIELD(ScalePoint, angle),
  };
  return fields;
}

template <>
std::span<const RecordField> record_fields<FailureEntry>() {
  static constexpr RecordField fields[] = {
      FIELD(FailureEntry, key),
      FIELD(FailureEntry, action),
      FIELD(FailureEntry, reserved_8),
  };
  return fields;
}

// Describes one area of a mouse list, so a list is compared entry by entry, its end entry included
// if that matters to the test.
template <>
std::span<const RecordField> record_fields<MouseArea>() {
  static constexpr RecordField fields[] = {
      FIELD(MouseArea, kind),    FIELD(MouseArea, x),           FIELD(MouseArea, y),
      FIELD(MouseArea, width),   FIELD(MouseArea, height),      FIELD(MouseArea, cursor),
      FIELD(MouseArea, help_id), FIELD(MouseArea, mouse_flags), FIELD(MouseArea, event_id),
      FIELD(MouseArea, handler), FIELD(MouseArea, reserved_40),
  };
  return fields;
}
// NOLINTEND(bugprone-macro-parentheses, bugprone-sizeof-expression)

namespace {

// A 4-byte field as hex and signed decimal, an 8-byte one as its bit pattern
// and as an f64, anything longer byte by byte.
std::string show(const unsigned char* bytes, size_t size) {
  // The numbers are copied out with memcpy because the bytes may have no suitable alignment or
  // type to be read directly. Four bytes of FF show as "0xFFFFFFFF (-1)", and an f64 of 1.0 as
  // "0x3FF0000000000000 (f64 1)". Seventeen digits are enough to tell any two different finite
  // doubles apart.
  char text[64];
  if (size == 4) {
    uint32_t u;
    std::memcpy(&u, bytes, 4);
    std::snprintf(text, sizeof text, "0x%08X (%d)", u, static_cast<int32_t>(u));
    return text;
  }
  if (size == 8) {
    uint64_t u;
    double d;
    std::memcpy(&u, bytes, 8);
    std::memcpy(&d, bytes, 8);
    std::snprintf(text, sizeof text, "0x%016llX (f64 %.17g)", static_cast<unsigned long long>(u), d);
    return text;
  }
  // Also takes fields shorter than 4 bytes: the two bytes 01 and 2A give "01 2A".
  std::string out;
  for (size_t i = 0; i < size; ++i) {
    std::snprintf(text, sizeof text, "%s%02X", i ? " " : "", bytes[i]);
    out += text;
  }
  return out;
}

}  // namespace

// Both pointers must have `size` readable bytes, and every field must lie within them. The result
// has one line per differing field, in table order.
std::string record_differences(const void* got, const void* expected, size_t size,
                               std::span<const RecordField> fields) {
  const auto* g = static_cast<const unsigned char*>(got);
  const auto* e = static_cast<const unsigned char*>(expected);
  std::string out;
  size_t covered = 0;
  for (const RecordField& f : fields) {
    // The comparison is by bytes, so 0.0 and -0.0 differ, while two NaNs with the same bits agree.
    if (std::memcmp(g + f.offset, e + f.offset, f.size) != 0)
      out += "  " + std::string(f.name) + " (offset " + std::to_string(f.offset) + "): expected " +
             show(e + f.offset, f.size) + ", got " + show(g + f.offset, f.size) + "\n";
    // Keeps the end of the latest field, not a sum of sizes, so the table must list the last field
    // of the record last. A table that stops at byte 8 of a 12-byte record adds the line "(the
    // field table ends at 8 of 12 bytes)".
    covered = f.offset + f.size;
  }
  // A table that misses bytes would let a difference there pass unnamed.
  if (covered != size) out += "  (the field table ends at " + std::to_string(covered) + " of " + std::to_string(size) + " bytes)\n";
  else if (out.empty() && std::memcmp(g, e, size) != 0) out += "  bytes between the table's fields differ\n";
  return out;
}
