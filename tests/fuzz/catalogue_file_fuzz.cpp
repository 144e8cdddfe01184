// Fuzz target: gaugehost's catalogue file reader (host/core/model/catalogue_file.h)
// with any text, merged over the built-in set.
//
// Properties:
//   - any text is either read or refused with a HostError that names the
//     file and a line of it ("fuzz.catalogue:N: ...") in one printable
//     line;
//   - a set it reads, merged over the built-in one, prints as text that
//     reads back as the same entries.
#include <cstdint>
#include <string>

#include "base/host_error.h"
#include "fuzz_check.h"
#include "model/built_in_catalogue.h"
#include "model/catalogue_file.h"

namespace {

bool same_entries(const Catalogue& a, const Catalogue& b) {
  if (a.variables.size() != b.variables.size() || a.events.size() != b.events.size()) return false;
  for (const auto& [number, v] : a.variables) {
    const CatalogueVariable* w = b.variable(number);
    if (!w || v.name != w->name || v.representation != w->representation || !same_f64_bits(v.start, w->start) ||
        !same_f64_bits(v.low, w->low) || !same_f64_bits(v.high, w->high) || !same_f64_bits(v.step, w->step) ||
        v.unit != w->unit || v.meaning != w->meaning)
      return false;
  }
  for (const auto& [number, e] : a.events) {
    const CatalogueEvent* f = b.event(number);
    if (!f || e.name != f->name || e.effect.kind != f->effect.kind || e.effect.variable != f->effect.variable ||
        !same_f64_bits(e.effect.amount, f->effect.amount) || e.meaning != f->meaning)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  Catalogue merged = built_in_catalogue();
  try {
    merge_catalogue(merged, parse_catalogue(text, "fuzz.catalogue"));
  } catch (const HostError& e) {
    if (std::string(e.what()).rfind("fuzz.catalogue:", 0) != 0)
      fuzz_failure(std::string("a refusal that names no line: ") + e.what());
    expect_printable_refusal(e.what());
    return 0;
  }
  std::string printed = print_catalogue(merged);
  Catalogue again;
  try {
    again = parse_catalogue(printed, "printed.catalogue");
  } catch (const HostError& e) {
    fuzz_failure(std::string("the printed set does not read back: ") + e.what() + "\n" + printed);
  }
  if (!same_entries(merged, again)) fuzz_failure("the printed set reads back as another:\n" + printed);
  return 0;
}
