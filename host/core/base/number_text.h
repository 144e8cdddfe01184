// Numbers as gaugehost reads and writes them: in scenarios, settings files,
// command-line options, the viewer's boxes, messages and printed records.
//
// A number is read in one of two forms and nothing else:
//   decimal  [+-]DIGITS[.DIGITS][e[+-]DIGITS]  (".5" and "5." too); a finite
//            double, neither overflowing nor underflowing
//   hex      0x then 1 or more hex digits (0X, either case), whole and
//            unsigned: no sign before or after the 0x, at most
//            0xFFFFFFFFFFFFFFFF
// The whole word must be the number: a space, a NUL or any other byte left
// over refuses it.
#pragma once
#include <cstdint>
#include <string>

// Throws HostError "<what>: ..." naming the word for anything else.
double parse_number(const std::string& word, const std::string& what);

// The numbers a word may stand for where it is read.
struct NumberRange {
  double low, high;
  bool whole;
  bool hex;  // the bounds are shown in hex
};

// Every variable number; 0 names no variable.
inline constexpr NumberRange kVariableNumbers{.low = 1, .high = 4294967295.0, .whole = true, .hex = true};

// "a whole number from 1 to 0xFFFFFFFF", "a number from 0 to 255", or
// "any finite number" for a range without bounds.
std::string range_text(const NumberRange& range);

bool in_range(double value, const NumberRange& range);

// Throws HostError `<what> must be <range_text>, got "<word>"` unless the
// value lies in the range.
void require_in_range(double value, const NumberRange& range, const std::string& what, const std::string& word);

// The shortest decimal text that reads back as the same double: "12.5",
// "-6", "1e+300", "0.30000000000000004".
std::string number_text(double value);

// "0x1000": whole numbers, addresses, ids and bit sets.
std::string hex(uint64_t value);

// "(255, 128, 0)" for the colour 0xFF8000.
std::string colour_text(uint32_t rgb);
