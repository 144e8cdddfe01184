// Text for CMake to include(): set() lines of quoted values, which CMake
// reads as they stand, without a regular expression.
#pragma once
#include <string>
#include <vector>

// `set(NAME "value" ...)` with each value's `\`, `"`, `$` and `;` escaped,
// so that a value stays one list item whatever it holds.
std::string cmake_set(const std::string& name, const std::vector<std::string>& values);
