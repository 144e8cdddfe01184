// The address range of a loaded module and the checks that every pointer
// read from its records passes before gaugehost follows it: a record, a
// list with its end, a string with its NUL must lie wholly inside one
// section, within the size the section declares (the zero fill the loader
// maps past it belongs to no record); a routine must lie inside an
// executable section. A module is untrusted input; nothing is read before
// it is checked.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/host_error.h"
#include "base/number_text.h"

struct ImageSection {
  uintptr_t begin;
  uintptr_t end;  // one past the last byte of the section's declared (virtual) size
  bool executable;
};

class ModuleImage {
 public:
  ModuleImage(uintptr_t base, size_t size, std::vector<ImageSection> sections);

  uintptr_t base() const { return base_; }
  size_t size() const { return size_; }
  // Whether the range lies inside one section.
  bool holds(const void* address, size_t length) const;
  bool holds_routine(const void* routine) const;

  // Throws HostError naming `what` unless the range lies inside one section.
  void require(const void* address, size_t length, const std::string& what) const;
  void require_routine(const void* routine, const std::string& what) const;

  template <typename T>
  T* record(T* address, const std::string& what) const {
    require(address, sizeof(T), what);
    return address;
  }

  // A NUL-terminated string of at most `longest` characters, its NUL
  // inside the section too.
  std::string c_string(const char* text, size_t longest, const std::string& what) const;

  // The entries of a null-terminated pointer array, its null inside the
  // section too.
  template <typename T>
  std::vector<T*> pointer_list(T* const* list, size_t longest, const std::string& what) const {
    std::vector<T*> entries;
    for (size_t i = 0;; ++i) {
      if (!holds(list + i, sizeof(T*)))
        throw HostError(what + " at " + hex(reinterpret_cast<uintptr_t>(list)) +
                        " runs past the end of its section without its null end");
      if (!list[i]) return entries;
      if (i == longest) throw HostError(what + " has more than " + std::to_string(longest) + " entries");
      entries.push_back(list[i]);
    }
  }

 private:
  const ImageSection* section_of(uintptr_t address) const;

  uintptr_t base_;
  size_t size_;
  std::vector<ImageSection> sections_;
};
