/*
 * Turns words into numbers and numbers back into text, with messages that quote the refused word.
 * parse_number picks the hex or the decimal reader and checks the grammar before converting;
 * require_in_range is a separate step on the value it returns. Both throw HostError, and the range
 * wording comes from the same NumberRange that the test uses. There is no shared state apart from
 * errno.
 */
#include "base/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/host_error.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The position is 0 for a plain word and 1 behind a sign; the size test keeps both reads inside
// the word.
bool is_hex_prefix(const std::string& word, size_t at) {
  return word.size() >= at + 2 && word[at] == '0' && (word[at + 1] == 'x' || word[at + 1] == 'X');
}

// The word between quotes, each byte outside printable ASCII as \xNN, so
// that a message stays one readable line.
std::string quoted(const std::string& word) {
  std::string text = "\"";
  for (char c : word) {
    // Where char is signed, byte 0xE9 would be negative and print as \xFFFFFFE9; the cast gives
    // \xE9.
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text + "\"";
}

// Digits after "0x"; a sign, no digit, a byte that is no hex digit or more
// than 64 bits refuse the word.
double read_hex(const std::string& word, size_t digits_at, const std::string& what) {
  if (digits_at < word.size() && (word[digits_at] == '-' || word[digits_at] == '+'))
    throw HostError(what + ": " + quoted(word) + " is not a number: hex takes no sign");
  if (digits_at == word.size()) throw HostError(what + ": " + quoted(word) + " is not a number: no hex digit follows 0x");
  uint64_t value = 0;
  for (size_t i = digits_at; i < word.size(); ++i) {
    int digit = hex_digit(word[i]);
    if (digit < 0) throw HostError(what + ": " + quoted(word) + " is not a number");
    // Tested before the shift, which would push out the top four bits. Sixteen F digits pass and a
    // seventeenth is refused, while leading zeros cost nothing.
    if (value >> 60) throw HostError(what + ": " + quoted(word) + " is too large: hex ends at 0xFFFFFFFFFFFFFFFF");
    value = value << 4 | uint64_t(digit);
  }
  // Above 2^53 not every whole number has a double, so 0xFFFFFFFFFFFFFFFF comes back as 2^64.
  return static_cast<double>(value);
}

// [+-]DIGITS[.DIGITS][e[+-]DIGITS] with a digit in the mantissa; true when
// the whole word is that.
bool is_decimal(const std::string& word) {
  size_t i = 0, n = word.size();
  if (i < n && (word[i] == '-' || word[i] == '+')) ++i;
  size_t mantissa_digits = 0;
  for (; i < n && is_digit(word[i]); ++i) ++mantissa_digits;
  if (i < n && word[i] == '.')
    for (++i; i < n && is_digit(word[i]); ++i) ++mantissa_digits;
  if (mantissa_digits == 0) return false;
  if (i < n && (word[i] == 'e' || word[i] == 'E')) {
    ++i;
    if (i < n && (word[i] == '-' || word[i] == '+')) ++i;
    size_t exponent_digits = 0;
    for (; i < n && is_digit(word[i]); ++i) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == n;
}

std::string bound_text(double bound, bool in_hex) {
  // Up to 9 both notations have the same digit, so a range reads "from 1 to 0xFFFFFFFF" and not
  // "from 0x1".
  if (in_hex && bound > 9) return hex(static_cast<uint64_t>(bound));
  return number_text(bound);
}

}  // namespace

double parse_number(const std::string& word, const std::string& what) {
  if (word.empty()) throw HostError(what + ": a number is missing");
  if (is_hex_prefix(word, 0)) return read_hex(word, 2, what);
  if ((word[0] == '-' || word[0] == '+') && is_hex_prefix(word, 1))
    throw HostError(what + ": " + quoted(word) + " is not a number: hex takes no sign");
  // strtod alone would also take leading blanks, "inf" and "nan", and would stop at a NUL inside
  // the word.
  if (!is_decimal(word)) throw HostError(what + ": " + quoted(word) + " is not a number");
  // The grammar is checked; strtod only converts. ERANGE is an overflow to
  // infinity or an underflow past the smallest double: neither is the
  // number written.
  errno = 0;
  double value = std::strtod(word.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(value)) throw HostError(what + ": " + quoted(word) + " is not a number");
  return value;
}

std::string range_text(const NumberRange& range) {
  constexpr double largest = std::numeric_limits<double>::max();
  // Bounds at the largest double stand for no bound. This case comes first because such a range
  // also meets the next test.
  if (range.low <= -largest && range.high >= largest) return range.whole ? "any whole number" : "any finite number";
  if (range.high >= largest)
    return std::string(range.whole ? "a whole number" : "a number") + " of " + bound_text(range.low, range.hex) +
           " or more";
  return std::string(range.whole ? "a whole number" : "a number") + " from " + bound_text(range.low, range.hex) +
         " to " + bound_text(range.high, range.hex);
}

bool in_range(double value, const NumberRange& range) {
  // NaN fails both comparisons and so lies in no range; with whole set, 2.5 fails because its
  // floor is 2.
  return value >= range.low && value <= range.high && (!range.whole || value == std::floor(value));
}

void require_in_range(double value, const NumberRange& range, const std::string& what, const std::string& word) {
  if (!in_range(value, range)) throw HostError(what + " must be " + range_text(range) + ", got " + quoted(word));
}

std::string number_text(double value) {
  char text[32];
  // Fewer digits are tried first, so 0.1 prints as "0.1". The sum 0.1 + 0.2 reads back as another
  // double at 15 and 16 digits and needs 17, which is enough for every finite double.
  for (int digits : {15, 16, 17}) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

std::string colour_text(uint32_t rgb) {
  char text[24];
  // The masks drop bits 24 to 31, so anything above the red byte does not show.
  std::snprintf(text, sizeof text, "(%u, %u, %u)", unsigned(rgb >> 16 & 0xFF), unsigned(rgb >> 8 & 0xFF),
                unsigned(rgb & 0xFF));
  return text;
}
