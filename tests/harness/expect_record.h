// The one way a record test checks a record: the record the walk reached
// against an expected record written with designated initialisers (every
// field not named is zero), compared byte for byte. The pointers of the
// expected record are patched in from the walk; what they point at is
// checked on its own.
//
//   NeedleElement want = {.header = {.kind = kNeedleElement, .owner = owner}, .scale_count = 7};
//   want.scale_table = got.scale_table;
//   expect_record(got, want);
//
// A difference fails the running test with one line per differing field,
// named from the record's field table (name, offset, size), with both values.
#pragma once
#include <cstddef>
#include <cstring>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "element_records.h"
#include "module_records.h"
#include "mouse_area.h"

struct RecordField {
  const char* name;
  size_t offset;
  size_t size;
};

// The fields of each record the host reads, in offset order, covering every
// byte.
template <typename T>
std::span<const RecordField> record_fields();

template <>
std::span<const RecordField> record_fields<ModuleLinkage>();
template <>
std::span<const RecordField> record_fields<ImportEntry>();
template <>
std::span<const RecordField> record_fields<GaugeHeader>();
template <>
std::span<const RecordField> record_fields<StaticElement>();
template <>
std::span<const RecordField> record_fields<NeedleElement>();
template <>
std::span<const RecordField> record_fields<StringElement>();
template <>
std::span<const RecordField> record_fields<SliderElement>();
template <>
std::span<const RecordField> record_fields<IconElement>();
template <>
std::span<const RecordField> record_fields<ModuleVariable>();
template <>
std::span<const RecordField> record_fields<ScalePoint>();
template <>
std::span<const RecordField> record_fields<FailureEntry>();
template <>
std::span<const RecordField> record_fields<MouseArea>();

// "" when the two records are equal byte for byte; otherwise one line per
// differing field: "  name (offset N): expected V, got W".
std::string record_differences(const void* got, const void* expected, size_t size,
                               std::span<const RecordField> fields);

// Adds a failure naming every differing field; true when the records match.
template <typename T>
bool expect_record(const T& got, const T& expected) {
  std::string differences = record_differences(&got, &expected, sizeof(T), record_fields<T>());
  if (differences.empty()) return true;
  ADD_FAILURE() << "record differs from the expected one:\n" << differences;
  return false;
}

// A list of records (a mouse list, a scale table, a failure list) against
// the expected entries, entry by entry.
template <typename T, size_t N>
void expect_records(const T* got, const T (&expected)[N]) {
  ASSERT_NE(got, nullptr);
  for (size_t i = 0; i < N; ++i) {
    SCOPED_TRACE(::testing::Message() << "entry " << i + 1 << " of " << N);
    expect_record(got[i], expected[i]);
  }
}
