// Paths as the files gaugehost reads name them, on Windows as on Linux:
// `\` and `/` both separate folders; a path that starts with a drive
// letter (`C:\...`, `C:...`), a UNC name (`\\server\share\...`) or a root
// (`\...`, `/...`) is whole, and any other is relative to the folder of
// the file that names it. A file holds one with spaces in quotes
// (line_words.h).
#pragma once
#include <string>

bool is_whole_path(const std::string& path);

// `path` as seen from `base`, a folder, with `/` between its folders:
// `path` itself when it is whole or `base` is empty. Messages show the
// path as written, not this.
std::string resolve_path(const std::string& path, const std::string& base);

// The folder of a file's path: "." for a bare file name.
std::string folder_of(const std::string& file);

// The file name after the last slash or backslash.
std::string file_name_of(const std::string& path);

// A message about a resolved path ("here/my gauges/a.gau: no such file")
// that names it as its file wrote it ("my gauges/a.gau: no such file").
std::string as_written(std::string message, const std::string& path, const std::string& written);
