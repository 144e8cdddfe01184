#include "base/file_paths.h"

std::string resolve_path(const std::string& path, const std::string& base) {
  bool whole = !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  if (whole || base.empty()) return path;
  return base + "/" + path;
}

std::string folder_of(const std::string& file) {
  auto slash = file.find_last_of("/\\");
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string file_name_of(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }
