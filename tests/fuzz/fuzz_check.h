// Property checks inside a fuzz target. A failed check prints what was
// expected and what the routine gave, then aborts, so that libFuzzer stops
// and keeps the input that broke the property.
#pragma once
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

[[noreturn]] inline void fuzz_failure(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

inline std::string f64_text(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (0x%016llx)", value, static_cast<unsigned long long>(bits));
  return text;
}

inline bool same_f64_bits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

inline void expect_f64(const char* what, double expected, double got) {
  if (!same_f64_bits(expected, got))
    fuzz_failure(std::string(what) + ": expected " + f64_text(expected) + ", got " + f64_text(got));
}

inline void expect_unchanged(const char* call, const std::string& change) {
  if (!change.empty()) fuzz_failure(std::string(call) + " wrote outside its record: " + change);
}

// A refusal is one printable line: no byte of the input below 0x20 (or
// DEL) is echoed into it.
inline void expect_printable_refusal(const std::string& message) {
  for (char c : message) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) fuzz_failure("a refusal holds a control character: " + message);
  }
}
