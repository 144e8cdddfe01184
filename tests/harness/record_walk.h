// Checks a record test makes the same way for every gauge, with the expected
// values handed in by the gauge's own test. Each check adds its failures to
// the running test; one that must stop (a null where a record is needed)
// fails fatally, so call it under ASSERT_NO_FATAL_FAILURE.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "module_records.h"
#include "mouse_area.h"

// " offset N = V;" for every byte of the record that is not zero; "" when the
// record is all zero.
template <typename T>
std::string nonzero_bytes(const T& record) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &record, sizeof(T));
  std::string found;
  for (size_t i = 0; i < sizeof(T); ++i)
    if (bytes[i] != 0) found += " offset " + std::to_string(i) + " = " + std::to_string(bytes[i]) + ";";
  return found;
}

// An f64's bit pattern, to compare values exactly.
uint64_t bits_of(double d);

struct ExpectedLinkage {
  uint32_t identifier;
  bool one_routine_for_init_and_deinit;  // else two separate routines
};

// Linkage names one gauge, then the end of the list; module_init and
// module_deinit may run in any order, any number of times; every other field
// is zero.
void expect_linkage(const ModuleLinkage& linkage, const ExpectedLinkage& expected);

// Every entry's id with a null pointer (the host fills it), then the all-zero
// end entry.
void expect_import_table(const ImportEntry* table, std::initializer_list<uint32_t> ids);

struct ExpectedHeader {
  uint32_t version;
  const char* name;
  uint32_t size_mm;
};

// The header's values, one root element then the end of the list, all seven
// callbacks set, and every other field zero.
void expect_gauge_header(const GaugeHeader& header, const ExpectedHeader& expected);

// The mouse list is named by no record: the host is handed it by
// gauge_install. Installs the gauge with a RecordingHost bound into
// import_table, whose root image is width x height, and takes the list from
// the install_mouse_list call; kill must withdraw the same list. Install
// makes three calls (the list handed over second), kill two (the list
// withdrawn first). Null, with a failure, when the calls are not those.
const MouseArea* mouse_list_under_test(const GaugeHeader& header, ImportEntry* import_table, int32_t width,
                                       int32_t height);

// gauge_initialize and gauge_update each forward to the host with the root
// element: for a gauge without module-level variables, exactly that one call
// each (initialize_elements, update_elements).
void expect_initialize_and_update_forward_the_root(const GaugeHeader& header, ImportEntry* import_table);

struct MouseAreaCase {
  const char* role;
  MouseArea expected;
};

// The list's entries, one per case in order, each by expect_record. A list
// that ends before the table, or (under AddressSanitizer) whose array ends
// before its end entry, is reported and read no further.
void expect_mouse_areas(const MouseArea* list, const MouseAreaCase* cases, size_t count);
template <size_t N>
void expect_mouse_areas(const MouseArea* list, const MouseAreaCase (&cases)[N]) {
  expect_mouse_areas(list, cases, N);
}
