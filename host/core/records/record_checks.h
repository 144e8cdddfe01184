// What every check of a module's records shares: the limits past which a
// module is taken as broken rather than large, how an element is named in
// messages, and the check of a routine a record may leave null. The graph
// (record_graph.h) and each element kind's own check use them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "element_records.h"
#include "records/module_image.h"

// Limits past which a module is taken as broken rather than large.
inline constexpr size_t kMostElements = 1024;
inline constexpr size_t kMostListEntries = 1024;
inline constexpr size_t kMostScalePoints = 1024;
inline constexpr uint32_t kMostIconStates = 16;
// A gauge shows a few characters; a string declaring more is broken.
inline constexpr uint32_t kMostStringCharacters = 4096;
inline constexpr size_t kLongestName = 255;

// How an element is named in messages: its kind and address.
std::string element_label(const ElementHeader* element);

// A routine the record may leave null; when it names one, it must lie in
// code. Throws HostError naming `what`.
void check_optional_routine(const ModuleImage& image, const void* routine, const std::string& what);
