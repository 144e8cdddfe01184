#include "module_file/module_file_check.h"

#include <filesystem>
#include <fstream>

#include "base/host_error.h"

void check_module_file(const std::string& path) {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw HostError(path + ": no such file");
  if (std::filesystem::is_directory(status)) throw HostError(path + ": is a directory, not a module");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HostError(path + ": cannot be read");
  char magic[2] = {};
  in.read(magic, sizeof magic);
  if (in.gcount() == 0) throw HostError(path + ": is empty; it is not a 32-bit Windows library");
  if (in.gcount() < 2 || magic[0] != 'M' || magic[1] != 'Z')
    throw HostError(path + ": does not start with \"MZ\"; it is not a 32-bit Windows library");
}
