// Paths as the files gaugehost reads name them: relative to the file that
// names them, unless whole (from the root, a drive, or a backslash).
#pragma once
#include <string>

// `path` as seen from `base`, a folder; `path` itself when it is whole or
// `base` is empty.
std::string resolve_path(const std::string& path, const std::string& base);

// The folder of a file's path: "." for a bare file name.
std::string folder_of(const std::string& file);

// The file name after the last slash or backslash.
std::string file_name_of(const std::string& path);
