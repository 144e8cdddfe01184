/*
 * Answers whether an address range or a routine lies inside a module's sections, and throws a
 * HostError that says how it fails if not. The plain tests look through the section list, and the
 * require methods repeat them and then work out the reason for the message. c_string builds on
 * both to copy text out of the module byte by byte.
 */
#include "records/module_image.h"

#include <utility>

#include "base/number_text.h"

ModuleImage::ModuleImage(uintptr_t base, size_t size, std::vector<ImageSection> sections)
    : base_(base), size_(size), sections_(std::move(sections)) {}

const ImageSection* ModuleImage::section_of(uintptr_t address) const {
  for (const ImageSection& s : sections_)
    if (address >= s.begin && address < s.end) return &s;
  return nullptr;
}

bool ModuleImage::holds(const void* address, size_t length) const {
  auto a = reinterpret_cast<uintptr_t>(address);
  const ImageSection* s = section_of(a);
  // The length is compared with the bytes left, as a sum of address and length could wrap. In a
  // section ending at 0x2000, address 0x1FF0 holds 16 bytes but not 17.
  return s && length <= s->end - a;
}

bool ModuleImage::holds_routine(const void* routine) const {
  auto a = reinterpret_cast<uintptr_t>(routine);
  // The list is searched here rather than through section_of, which stops at the first match and
  // could return a non-executable section that overlaps an executable one.
  for (const ImageSection& s : sections_)
    if (s.executable && a >= s.begin && a < s.end) return true;
  return false;
}

static std::string where(const void* address) { return hex(reinterpret_cast<uintptr_t>(address)); }

void ModuleImage::require(const void* address, size_t length, const std::string& what) const {
  if (!address) throw HostError(what + " is a null pointer");
  if (holds(address, length)) return;
  auto a = reinterpret_cast<uintptr_t>(address);
  const std::string at = what + " at " + where(address) + " (" + std::to_string(length) + " bytes)";
  // The lower bound is tested first because the unsigned difference would wrap for an address
  // below base_.
  if (a < base_ || a - base_ >= size_)
    throw HostError(at + " lies outside the module image " + hex(base_) + ".." + hex(base_ + size_));
  const ImageSection* s = section_of(a);
  if (!s) throw HostError(at + " lies in no section of the module image");
  throw HostError(at + " runs past the end of its section, whose declared size ends at " + hex(s->end));
}

void ModuleImage::require_routine(const void* routine, const std::string& what) const {
  if (!routine) throw HostError(what + " is a null pointer");
  if (!holds_routine(routine))
    throw HostError(what + " at " + where(routine) +
                    " does not lie in an executable section of the module image");
}

std::string ModuleImage::c_string(const char* text, size_t longest, const std::string& what) const {
  require(text, 1, what);
  std::string s;
  for (const char* p = text;; ++p) {
    // Each byte is checked before it is read, so the loop stops at the section's end.
    if (!holds(p, 1)) throw HostError(what + " runs past the end of its section without a NUL");
    if (*p == 0) return s;
    // The NUL is tested before the length, so with longest 3 the text "abc" is accepted and "abcd"
    // throws.
    if (s.size() == longest) throw HostError(what + " is longer than " + std::to_string(longest) + " characters");
    s.push_back(*p);
  }
}
