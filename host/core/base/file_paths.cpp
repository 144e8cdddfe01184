#include "base/file_paths.h"

#include <algorithm>

bool is_whole_path(const std::string& path) {
  auto is_letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (path.empty()) return false;
  return path[0] == '/' || path[0] == '\\' || (path.size() > 1 && is_letter(path[0]) && path[1] == ':');
}

std::string resolve_path(const std::string& path, const std::string& base) {
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  if (is_whole_path(path) || base.empty()) return slashed;
  bool ends_in_slash = base.back() == '/' || base.back() == '\\';
  return base + (ends_in_slash ? "" : "/") + slashed;
}

std::string folder_of(const std::string& file) {
  auto slash = file.find_last_of("/\\");
  if (slash == std::string::npos) return ".";
  return file.substr(0, slash == 0 ? 1 : slash);  // "/x.panel" lies in "/"
}

std::string file_name_of(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

std::string as_written(std::string message, const std::string& path, const std::string& written) {
  if (path.empty()) return message;
  for (size_t at = message.find(path); at != std::string::npos; at = message.find(path, at + written.size()))
    message.replace(at, path.size(), written);
  return message;
}
