// A byte copy of every record a gauge module owns, found by walking the
// records from Linkage the way the host does (header, element list, child
// lists, failure lists, scale tables) plus the records the host reaches by
// other ways (ImportTable, the mouse list, free-standing variables).
//
// A fuzz target takes a snapshot before each call of a routine and, after
// it, asks for the first byte that changed outside the bytes the routine may
// write: a routine that writes into a record it does not own, or into a
// field of its own record other than `value`, is caught at the byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gauge_frame.h"

class ModuleSnapshot {
 public:
  // Walks the module from `linkage`; `mouse_list` is read up to its end of
  // list entry; `variables` are free-standing ModuleVariable records.
  ModuleSnapshot(const ModuleLinkage* linkage, const ImportEntry* import_table,
                 const MouseArea* mouse_list,
                 std::initializer_list<const ModuleVariable*> variables = {});

  // Copies every record as it stands now.
  void take();

  // The bytes [allowed, allowed + allowed_size) may differ from the copy.
  // Returns "" when nothing else changed, else where the first change lies,
  // with the byte expected and the byte found.
  std::string first_change(const void* allowed = nullptr, size_t allowed_size = 0) const;

 private:
  struct Region {
    std::string name;
    const uint8_t* start;
    size_t size;
    std::vector<uint8_t> copy;
  };
  void add(std::string name, const void* start, size_t size);
  void add_element_tree(const std::string& name, const ElementHeader* element);

  std::vector<Region> regions_;
};
